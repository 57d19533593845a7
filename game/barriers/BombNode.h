#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/play/GameNode.h"

// A bomb block with the words it has left on its label and a burning fuse.
class BombNode : public GameNode {
  public:
    static BombNode* create();
    BombNode() = default;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void reset() override;

    using GameNode::update;
    // Counts one word on the board.
    void update();
    bool isBoom() const { return time >= maxTime; }
    void boomAnimated();

    engine::Label* getTimeLabel() const { return timeLabel; }
    engine::Sprite* getFuse() const { return fuse; }

    int maxTime = 5;
    // Words counted since the bomb was last reset.
    int time = 0;

  private:
    void showTimeLeft();

    engine::Label* timeLabel = nullptr;  // children
    engine::Sprite* fuse = nullptr;
};
