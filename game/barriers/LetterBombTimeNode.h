#pragma once

#include <vector>

#include "engine/scene/DrawNode.h"
#include "engine/scene/Node.h"

// The ring of dots on a letter bomb, one per word of its countdown: lit for the words left, faint for the
// words spent. Dot 0 is at the top of the tile, the others follow counter-clockwise.
class LetterBombTimeNode : public engine::Node {
  public:
    static constexpr int kLitTag = 1;
    static constexpr int kSpentTag = 0;

    static LetterBombTimeNode* create();
    LetterBombTimeNode() = default;

    bool init() override;
    // Builds the ring of n dots, all lit.
    void setMaxValue(int n);
    // Dot i is lit when i < v.
    void setCurrentValue(int v);

    int getCurrentValue() const { return currentValue; }
    int getMaxValue() const { return maxValue; }
    const std::vector<engine::DrawNode*>& getDots() const { return dots; }

  private:
    engine::Vec2 dotPosition(int i) const;
    void drawDot(engine::DrawNode* dot, int i, bool lit);

    int currentValue = 0;
    int maxValue = 0;
    std::vector<engine::DrawNode*> dots;  // children
};
