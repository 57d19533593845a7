#pragma once

#include <vector>

#include "game/barriers/ReusableBarrier.h"

// Bombs count the words they spend on the board; one that runs out explodes and the level is lost. Defused
// bombs come back whole with a full countdown.
class BaseBombBarrier : public ReusableBarrier, public GameOverProtocol, public GameSceneProtocol {
  public:
    void config(int difficulty, const std::vector<GamePos>& taskPositions) override;
    void reset() override;

    std::vector<GameResult> getGameResult() override;
    // The exploded bomb is already destroyed and comes back by the reuse rule; the others keep counting.
    void continueGame() override;
    float gameResultAlertDelay(float maxFallDuration) override;

    // The countdown of a bomb in words.
    int bombTime = 0;
    // A bomb exploded during the last word.
    bool exploded = false;

  protected:
    BaseBombBarrier() = default;

    // Marks the level lost and takes the bomb off, with any cover over it.
    void explode(GameNode* bomb);
    // One shake of the scene and one boom for all the bombs that went off in a word.
    static void showExplosion();
};
