#pragma once

#include <vector>

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/CoinNode.h"
#include "game/tasks/FallNodeTask.h"

// Three coins start on the top row; the player brings each down to the bottom row, where it is collected
// once the board has stopped falling. Words cannot wear a coin down.
class CoinTask : public FallNodeTask {
  public:
    static CoinTask* create();
    CoinTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    GameNode* createNode() override;
    int scoreMul() override { return SCORE::COIN; }
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;

    void reset() override;
    // A coin lying free on the bottom row counts as done before its collection has run.
    bool completed() override;
    // Tiles next to a coin change nothing, so they make no sound.
    void playHitSound() override {}
    float gameResultAlertDelay(float maxFallDuration) override;
    void gameNodesFallingFinished() override;

  private:
    bool activeCoinOnBottomRow();

    // Set at the first end of a fall with every coin collected.
    bool collectedAll = false;
};
