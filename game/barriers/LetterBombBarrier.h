#pragma once

#include "game/barriers/BaseBombBarrier.h"

// Letter tiles carrying bombs: a word that uses a bomb's letter defuses it; neighbours do nothing.
class LetterBombBarrier : public BaseBombBarrier {
  public:
    static LetterBombBarrier* create();
    LetterBombBarrier() = default;

    GameNode* createNode() override;
    void update(const std::vector<LetterNode*>& wordLetters) override;
    // Words that use one of the active bombs' letters.
    void getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) override;
    // The cells of the active bombs.
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;
};
