#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"
#include "game/progress/LivesManagerListener.h"

class BaseButton;

// The lives panel: a heart with the count, the countdown to the next life under it, and a plus button at 0
// lives. In the lose state it only shows a "-1" that pops in, and never follows the lives manager.
class LivesNode : public MovableNode, public LivesManagerListener {
  public:
    static LivesNode* create();
    bool init() override;
    void onEnter() override;

    void refresh();
    void showTime();
    void timeChanged(int seconds) override;
    void livesCountChanged(int count) override;
    void setLoseState();
    void showLoseLifeAnimation(float delay);
    void animateTrying();

    engine::Sprite* getHeart() const { return heart; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    BaseButton* getPlusButton() const { return plusButton; }

    bool loseState = false;
    std::function<void()> callback;

  protected:
    ~LivesNode() override;

  private:
    void setupUI();

    engine::Sprite* heart = nullptr;  // children
    engine::Label* countLabel = nullptr;
    engine::Label* timeLabel = nullptr;
    BaseButton* plusButton = nullptr;
    bool listening = false;
};
