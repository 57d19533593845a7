/*
 * Declares the letter task that looks only at a word's start; the choice of letter by level comes
 * from LetterWordsTask, the counting of words from WordsTask.
 */
#pragma once

#include "game/tasks/words/LetterWordsTask.h"

// Counts the words that begin with the task's letter.
class WordsBeginWithTask : public LetterWordsTask {
  public:
    static BaseTask* create();
    WordsBeginWithTask() = default;

    bool fit(const std::string& word) override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    void setupLetter() override;
    int letterScoreMul() override;
    std::string taskInfo() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;
};
