#pragma once

#include "game/play/BaseLimit.h"

// The number of words the player may enter in the level.
class WordCountLimit : public BaseLimit {
  public:
    static WordCountLimit* create();

    bool init() override;
    TextureName iconTextureName() override;
    void config() override;
    // Words left.
    int value() override;
    void update() override;
    int bonusScores() override;
    bool almostLose() override;
    void increase() override;

    int count = 0;
    int usedCount = 0;
};
