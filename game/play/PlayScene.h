#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "game/play/BoardGeometry.h"

namespace engine {
class Node;
}
class GameNode;
class LetterNode;
enum class GameTipType;

// What the play manager, its tasks and barriers and the level tips read of the running level scene.
class PlayScene {
  public:
    // The letter tiles on the board whose lock state is 0.
    virtual std::vector<LetterNode*> usableLetters() = 0;
    virtual engine::Vec2 convertGamePosToWorldPos(GamePos cell) = 0;
    // Where a general tip points.
    virtual engine::Vec2 getWorldPosForTip(GameTipType type) = 0;
    // The scene's own node, where flights over the whole screen go; null for a scene that draws nothing.
    virtual engine::Node* sceneNode() { return nullptr; }
    // The node that holds the board's objects: their positions are in its space.
    virtual engine::Node* boardNode() { return nullptr; }
    // The object at index row of the column's objects (bottom first), null when there is none.
    virtual GameNode* getNode(int column, int row) const { return nullptr; }
    // Shakes the whole scene once, for an explosion; nothing for a scene that draws nothing.
    virtual void showBoomAnimation() {}

  protected:
    ~PlayScene() = default;
};
