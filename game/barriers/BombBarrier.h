#pragma once

#include "game/barriers/BaseBombBarrier.h"

// Bomb blocks: a letter of a word next to one defuses it.
class BombBarrier : public BaseBombBarrier {
  public:
    static BombBarrier* create();
    BombBarrier() = default;

    GameNode* createNode() override;
    void update(const std::vector<LetterNode*>& wordLetters) override;
};
