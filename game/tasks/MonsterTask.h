#pragma once

#include <vector>

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/FallNodeTask.h"

// Two shielded monsters start on the top row. A monster brought down to the bottom row loses its shield
// when the board stops falling, and from then on the tiles of words next to it wear it down.
class MonsterTask : public FallNodeTask {
  public:
    static MonsterTask* create();
    MonsterTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    GameNode* createNode() override;
    int scoreMul() override { return SCORE::COIN + nodeArmor * SCORE::MONSTER_PER_ARMOR; }
    // Shielded monsters want the letters below them, mortal ones the letters beside them.
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    void gameNodesFallingFinished() override;
};
