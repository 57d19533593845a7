#pragma once

#include "game/tasks/words/WordsTask.h"

// Counts the words of at least a length that grows with the difficulty (4 to 6 letters).
class WordsMinLengthTask : public WordsTask {
  public:
    static BaseTask* create();
    WordsMinLengthTask() = default;

    bool fit(const std::string& word) override;
    engine::Node* createTaskIcon() override;
    void config(int difficulty) override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    int baseScores() override;
    std::string taskInfo() override;
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;

    // In UTF-8 characters.
    int length = 0;

  protected:
    int wordLength(const std::string& word) const;
};
