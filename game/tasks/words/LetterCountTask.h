#pragma once

#include <string>
#include <vector>

#include "game/tasks/words/WordsTask.h"

// Use a number of letters in total: every accepted word adds its length, whatever the word.
class LetterCountTask : public WordsTask {
  public:
    LetterCountTask() = default;
    static LetterCountTask* create();

    void config(int difficulty) override;
    void reset() override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    bool completed() override;
    int leftCount() override;
    std::string taskInfo() override;
    int baseScores() override;
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;

    int neededLetters = 10;
    int usedLetters = 0;
};
