#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/app/MoneyType.h"

// The panel of one currency: icon, count, a plus sign and a shine; a tap is reported to its owner. The plus
// shows on a rubies panel that may add money and has an action to run; a count too wide to stand centred
// beside the icon moves right, clear of it.
class MoneyNode : public BaseNode, public MovableControl {
  public:
    static MoneyNode* create();
    bool init() override;
    void onEnter() override;

    // Called once, right after create().
    void setType(MoneyType type);
    void setCanAddMoney(bool canAddMoney);
    // Shows the manager's count at once.
    void refresh();
    // Counts the label up to the manager's count.
    void refreshAnimated(float duration);

    std::function<void()> callback;
    MoneyType getType() const { return type_; }
    int getShownCount() const { return count_; }
    engine::Label* getCountLabel() const { return countLabel_; }
    engine::Sprite* getPlusSprite() const { return plusSprite_; }
    engine::Sprite* getIconSprite() const { return iconSprite_; }
    engine::Sprite* getShineSprite() const { return shineSprite_; }

  private:
    void startShine();
    void refreshPlus();
    // Centred at its place unless the widest text it will show would come too near the icon.
    void placeCountLabel(const std::string& widest);

    bool canAddMoney_ = true;
    MoneyType type_ = MoneyType::none;
    int count_ = 0;
    engine::Sprite* iconSprite_ = nullptr;  // children
    engine::Sprite* shineSprite_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Sprite* plusSprite_ = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener_;
};
