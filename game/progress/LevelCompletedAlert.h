#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/MoneyAlert.h"
#include "game/play/LevelScores.h"

class AddRubyNode;
class StarsNode;

// The alert after a won level: the level's number, two or three stars, the base, bonus and total score
// counting up and the rubies won. When the count-up ends the score is added as coins and stored; OK counts
// the lines down and closes.
class LevelCompletedAlert : public MoneyAlert {
  public:
    static LevelCompletedAlert* create();
    bool init() override;
    void setupLocalization() override;
    void animationFinished(bool appeared) override;
    void updatePositions() override;
    // Counts down and closes; nothing while the count-up runs or once closing.
    void close() override;

    void showScore();
    // Fifty steps over the duration, up to the full values or down to 0.
    void animateLabel(float duration, bool up);

    LevelScores levelScores;
    int rubyCount = 0;
    float firstTry = 0;

    StarsNode* getStarsNode() const { return stars; }
    AddRubyNode* getRubyBadge() const { return rubyBadge; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getBaseValue() const { return baseValue; }
    engine::Label* getBonusValue() const { return bonusValue; }
    engine::Label* getTotalValue() const { return totalValue; }
    bool coinsAdded() const { return coinsGiven; }

  private:
    void setupUI();

    AddRubyNode* rubyBadge = nullptr;  // children
    engine::Sprite* ribbon = nullptr;
    engine::Sprite* levelPanel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* rewardIcon = nullptr;
    engine::Sprite* bonusIcon = nullptr;
    engine::Label* baseName = nullptr;
    engine::Label* baseValue = nullptr;
    engine::Label* bonusName = nullptr;
    engine::Label* bonusValue = nullptr;
    engine::Label* totalName = nullptr;
    engine::Label* totalValue = nullptr;
    std::vector<engine::Sprite*> coinIcons;
    engine::Node* separator = nullptr;
    StarsNode* stars = nullptr;
    bool coinsGiven = false;
    bool closing = false;
};
