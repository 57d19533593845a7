#pragma once

#include "game/play/GameNode.h"

// A board object laid over another as that object's child: it locks the object until its armour is used up.
// Only the concrete covers are made.
class CoverNode : public GameNode {
  public:
    // The z order of a cover among its object's children.
    static constexpr int kCoverZOrder = 1300;

    bool init() override;
    void hit(int n) override;
    void reset() override;
    // Takes the cover off its object; the object stays locked until the word's processing frees it.
    virtual void uncover();

    // The object the cover lies on; null when it lies on none.
    GameNode* coveredNode() const;

    // The lock state the covered object gets: 1 pinned in place, 2 locked but still falling.
    int lockKind = 1;
    // The cover may lie only on a plain letter tile of the scene's pool.
    bool lettersOnly = true;

  protected:
    CoverNode() = default;
};
