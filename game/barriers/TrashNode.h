#pragma once

#include "game/play/GameNode.h"

// A block of trash: each neighbouring letter of a word takes one point of armour; it comes back whole a
// few words after it was cleared.
class TrashNode : public GameNode {
  public:
    static TrashNode* create();
    TrashNode() = default;

    bool init() override;
    void showArmor(bool immediate) override;
    // A squash and a ring of specks flying off.
    void showHitAnimation() override;
};
