#pragma once

#include <string>
#include <vector>

#include "game/tasks/BaseTask.h"

namespace game_testing {

// A task that answers every operation of its own with nothing: never completed, no words, no icon. Test
// tasks derive from it and give only the answers they are about.
class InertTask : public BaseTask {
  public:
    void config(int difficulty) override {}
    void reset() override {}
    std::string taskInfo() override { return ""; }
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override {}
    bool completed() override { return false; }
    int baseScores() override { return 0; }
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override { done({}); }
    int leftCount() override { return 0; }
    engine::Node* createTaskIcon() override { return nullptr; }
};

}  // namespace game_testing
