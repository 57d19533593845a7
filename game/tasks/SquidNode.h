#pragma once

#include "engine/scene/DrawNode.h"
#include "game/app/Widgets.h"
#include "game/play/GameNode.h"

class LetterNode;

// A squid rides a letter tile: the letter is locked while it sits on it but still falls, and the squid
// climbs onto the letter above when that one is free. Letters beside its letter hit it.
class SquidNode : public GameNode {
  public:
    static SquidNode* create();
    SquidNode() = default;

    bool init() override;
    void setup();

    // Leaves the letter it rides, if any, and jumps onto this one.
    void jumpToNode(LetterNode* letter);
    void hit(int n) override;
    // Back to a fresh squid on no letter.
    void reset() override;
    // Off its letter and the board, keeping its hits; the task puts it on a letter again later.
    void leaveBoard();
    void showArmor(bool immediate) override;
    void showIdleAnimation() override;

    // The letter the squid sits on (its parent); not retained.
    LetterNode* ridden = nullptr;
    // The next idle animation gives way to a hit that has just been shown.
    bool wasHit = false;
    HealthPointNode* healthBar = nullptr;  // children
    engine::DrawNode* shadow = nullptr;

  private:
    // Gives the ridden letter back its lock state and drawing order.
    void leaveLetter();
};
