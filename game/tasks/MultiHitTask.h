#pragma once

#include <vector>

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/CollectNodeTask.h"

// Blocks that never move, at most one in each 2 x 2 block of cells. A block breaks only under a single
// word with at least nodeArmor tiles next to it; fewer tiles leave nothing behind.
class MultiHitTask : public CollectNodeTask {
  public:
    static MultiHitTask* create();
    MultiHitTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    bool appearAfterSetup() override { return false; }
    GameNode* createNode() override;
    int scoreMul() override { return nodeArmor * SCORE::MULTI_HIT_PER_ARMOR; }

    // Appends one random cell of every 2 x 2 block of the board, block column by block column; the cells
    // of one block column share their column.
    void fillAllRandomPoisitons(std::vector<GamePos>& cells);
};
