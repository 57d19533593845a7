#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/play/LetterNode.h"

// The level scene's pool of plain letter tiles: tiles that leave the board come back here and are handed
// out again. Invisible; a child of the level scene.
class LetterNodeContainer : public engine::Node {
  public:
    static LetterNodeContainer* create();
    LetterNodeContainer() = default;

    bool init() override;
    // The most recently stored tile as it was stored, or a new tile owned by the pool.
    LetterNode* get();
    // A tile already waiting in the pool, or one the pool did not make, is not stored again.
    void store(LetterNode* node);

    const std::vector<LetterNode*>& getAllNodes() const { return allNodes; }
    const std::vector<LetterNode*>& getFreeNodes() const { return freeNodes; }

  protected:
    ~LetterNodeContainer() override;

  private:
    // Retained by the pool.
    std::vector<LetterNode*> allNodes;
    std::vector<LetterNode*> freeNodes;
};
