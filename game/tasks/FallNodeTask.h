#pragma once

#include <vector>

#include "game/tasks/CollectNodeTask.h"

class GameNode;
class LetterNode;

// The base of the tasks whose objects start on the top row and are brought down by using the tiles below.
class FallNodeTask : public CollectNodeTask {
  public:
    // A falling object that missed the first filling is dropped.
    bool appearAfterSetup() override { return false; }

    // Up to count objects on distinct random columns of the top row, skipping top cells already taken.
    void configOnTopOnly(int nodeArmor, int nodeCount);
    // The usable tiles under the object: straight below, or beside a cell that blocks the way; only the
    // nearest ones with firstOnly.
    std::vector<LetterNode*> getLetterNodesBelow(GameNode* node, bool firstOnly);

  protected:
    FallNodeTask() = default;
};
