#pragma once

#include "game/barriers/LetterBombTimeNode.h"
#include "game/play/LetterNode.h"

// A letter tile carrying a bomb: using its letter in a word defuses it; its ring shows the words left.
class LetterBombNode : public LetterNode {
  public:
    static LetterBombNode* create();
    LetterBombNode() = default;

    bool init() override;
    // Whole again with a new letter and a full ring.
    void reset() override;

    void setMaxTime(int n);
    using LetterNode::update;
    // Counts one word on the board.
    void update();
    bool isBoom() const { return time >= maxTime; }
    void boomAnimated();
    // A copy with the same letter and countdown, for the flights of used tiles.
    LetterBombNode* clone() const override;

    LetterBombTimeNode* getTimeNode() const { return timeNode; }

    int maxTime = 5;
    // Words counted since the last reset.
    int time = 0;

  private:
    LetterBombTimeNode* timeNode = nullptr;  // child
};
