#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseNode.h"
#include "game/app/Widgets.h"
#include "game/progress/DailyQuestType.h"

// One row of the daily quests: the task, its progress bar and count, the rubies it pays and a claim button
// that gives way to a done mark once the reward is claimed.
class DailyQuestCell : public engine::TableViewCell {
  public:
    static DailyQuestCell* create();
    bool init() override;

    static engine::Size cellSize() { return {260, 88.4f}; }

    void setItem(DailyQuestType type);
    DailyQuestType getItem() const { return item; }
    // Shows the claim button or the done mark as the quest's state now asks.
    void refresh();
    // The world point of the ruby icon, where the claimed rubies fly from.
    engine::Vec2 getAnimationPos() const;

    std::function<void(DailyQuestCell* cell)> claimCallback;

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getProgressLabel() const { return progressLabel; }
    engine::Label* getRewardLabel() const { return rewardLabel; }
    CroppedSprite* getProgressBar() const { return progressBar; }
    BaseButton* getClaimButton() const { return claimButton; }
    engine::Sprite* getDoneIcon() const { return doneIcon; }

  private:
    void setup();

    DailyQuestType item = DailyQuestType::levelComplete;
    BaseNode* container = nullptr;  // children
    engine::Sprite* background = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* emptyLine = nullptr;
    CroppedSprite* progressBar = nullptr;
    engine::Label* progressLabel = nullptr;
    engine::Sprite* rubyIcon = nullptr;
    engine::Label* rewardLabel = nullptr;
    BaseButton* claimButton = nullptr;
    engine::Sprite* doneIcon = nullptr;
};
