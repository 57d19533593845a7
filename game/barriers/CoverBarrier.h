#pragma once

#include <string>
#include <vector>

#include "game/barriers/BaseBarrier.h"

// A barrier of covers: they go first over the objects of the level's tasks, then over random free cells.
// Word letters next to a covered object hit its cover.
class CoverBarrier : public BaseBarrier {
  public:
    void config(int difficulty, const std::vector<GamePos>& taskPositions) override;
    void update(const std::vector<LetterNode*>& wordLetters) override;
    // Words with a letter next to a cover, preferring the covers over task objects.
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    // The cells next to the covers, those next to covers over task objects first.
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;

  protected:
    CoverBarrier() = default;
    ~CoverBarrier() override;

    // Reports a laid cover that lies on something other than a board object.
    static void logCoverOffBoardObject();
};
