#pragma once

#include "game/play/LetterNode.h"

// A letter tile of the special-letter task: a plain tile on its own background that draws a new letter
// whenever it is reset.
class UseLetterNode : public LetterNode {
  public:
    static UseLetterNode* create();
    UseLetterNode() = default;

    bool init() override;
    void reset() override;
};
