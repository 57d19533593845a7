#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "game/play/BoardGeometry.h"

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

  protected:
    ~PlayScene() = default;
};
