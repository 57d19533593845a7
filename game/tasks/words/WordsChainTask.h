#pragma once

#include <memory>

#include "game/tasks/words/LetterWordsTask.h"

// Counts the words that begin with the task's letter and moves the letter on to the last letter of each
// such word that can begin a word, so that the words form a chain.
class WordsChainTask : public LetterWordsTask {
  public:
    static BaseTask* create();
    WordsChainTask() = default;

    bool fit(const std::string& word) override;
    // Counts the word while the task is open; the letter moves on for every fitting word.
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    void setupLetter() override;
    int letterScoreMul() override;
    std::string taskInfo() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;

  private:
    void moveLetterToEndOf(const std::string& word);
    // The icon takes the new letter when the flying letters arrive.
    void showLetterLater();

    // Lets the timer on the scene tell whether the task still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
