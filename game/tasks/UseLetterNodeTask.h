#pragma once

#include <string>
#include <vector>

#include "game/tasks/GameNodeTask.h"

class LetterNode;

// The task of the special letter tiles: each of them has to be used in an accepted word. Only half of
// them are on the board at a time; the others come with later refills.
class UseLetterNodeTask : public GameNodeTask {
  public:
    static BaseTask* create();

    void config(int difficulty) override;
    std::string taskInfo() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    // Words with a letter of the selectable special tiles.
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    // The special tiles themselves, so that a hint spells its word with them where it can.
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    bool appearAfterSetup() override { return true; }
    GameNode* createNode() override;
    int scoreMul() override;

    // The special tiles that can be part of a word now, in list order.
    std::vector<LetterNode*> nodesCanBeSelected() const;

    UseLetterNodeTask() = default;
};
