#pragma once

#include "game/barriers/BaseBarrier.h"

// A barrier whose destroyed objects come back whole after a few words and fall in with a later refill;
// objects without room at the start wait for one too. Its hints aim at its lowest active object.
class ReusableBarrier : public BaseBarrier {
  public:
    void config(int difficulty, const std::vector<GamePos>& taskPositions) override;
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;

    // Words a destroyed object waits before it is whole again; subclasses copy it into their objects.
    int reuseDelay = 0;

  protected:
    ReusableBarrier() = default;

    // The active objects, lowest row first.
    std::vector<GameNode*> activeNodesFromBottom() const;
};
