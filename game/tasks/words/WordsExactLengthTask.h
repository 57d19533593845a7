/*
 * Declares the exact-length task as a variant of the minimum-length one, whose counting calls the
 * virtual check that is overridden here.
 */
#pragma once

#include "game/tasks/words/WordsMinLengthTask.h"

// Counts the words of exactly the task's length.
class WordsExactLengthTask : public WordsMinLengthTask {
  public:
    static BaseTask* create();
    WordsExactLengthTask() = default;

    bool fit(const std::string& word) override;
    int baseScores() override;
    std::string taskInfo() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;
};
