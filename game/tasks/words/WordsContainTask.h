#pragma once

#include "game/tasks/words/LetterWordsTask.h"

// Counts every occurrence of the task's letter in the accepted words.
class WordsContainTask : public LetterWordsTask {
  public:
    static BaseTask* create();
    WordsContainTask() = default;

    bool fit(const std::string& word) override;
    // A word with the letter twice counts two; the count may pass the required number.
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    void setupLetter() override;
    int letterScoreMul() override;
    std::string taskInfo() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;

  private:
    int occurrences(const std::string& word) const;
};
