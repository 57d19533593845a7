#pragma once

#include <string>

#include "game/play/PlayProtocols.h"
#include "game/tasks/words/WordsTask.h"

// The base of the word tasks bound to one letter of the game language: the letter follows from the level
// number and the dictionary's letter ranks, shows on the icon, prices the task by its rarity and is the
// letter the level keeps on the board.
class LetterWordsTask : public WordsTask, public TaskLetterNeeded {
  public:
    // The required count, then the letter.
    void config(int difficulty) override;
    engine::Node* createTaskIcon() override;
    // Rarer letters pay more.
    int baseScores() override;
    virtual void setupLetter() = 0;
    virtual int letterScoreMul() = 0;
    std::string needLetter() override;

    // One UTF-8 character; empty until config.
    std::string letter;

  protected:
    LetterWordsTask() = default;

    // The letter of the level among the first half of the ranks that maxRank counts; its rank goes to
    // the debug description's armour.
    void pickLetterOfLevel(int maxRank);
    // The letter of the rank among those the board deals, for a dictionary that names none.
    static std::string boardLetterOfRank(int rank);
    bool startsWithLetter(const std::string& word) const;
    static void replaceLetterIfNeeded(std::string& value);
};
