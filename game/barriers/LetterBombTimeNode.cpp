/*
 * Draws a countdown as dots on a circle around the tile's centre. setMaxValue builds the dots, and
 * setCurrentValue then recolours them in place, using each dot's tag to remember how it was last
 * drawn.
 */
#include "game/barriers/LetterBombTimeNode.h"

#include <cmath>
#include <numbers>

#include "engine/base/Create.h"
#include "game/app/Constants.h"

namespace {

constexpr float kRingRadius = 13;
constexpr float kDotRadius = 4;
const engine::Color4F kLitColor{1, 0, 0, 1};
const engine::Color4F kSpentColor{1, 0, 0, 0.3f};

}  // namespace

LetterBombTimeNode* LetterBombTimeNode::create() {
    return engine::createInitialized<LetterBombTimeNode>();
}

bool LetterBombTimeNode::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

engine::Vec2 LetterBombTimeNode::dotPosition(int i) const {
    // With four dots the step is a quarter turn: dot 0 is 13 above the centre and dot 1 is 13 to
    // its left. The subtracted sine gives the counter-clockwise order.
    const auto step = static_cast<float>(2 * std::numbers::pi / maxValue);
    const float angle = static_cast<float>(i) * step;
    const float centre = GAME::OBJECT_SIZE / 2;
    return {centre - kRingRadius * std::sin(angle), centre + kRingRadius * std::cos(angle)};
}

void LetterBombTimeNode::drawDot(engine::DrawNode* dot, int i, bool lit) {
    dot->clear();
    dot->drawDot(dotPosition(i), kDotRadius, lit ? kLitColor : kSpentColor);
    dot->setTag(lit ? kLitTag : kSpentTag);
}

void LetterBombTimeNode::setMaxValue(int n) {
    // A ring built again must not keep the dots of the old one on the tile.
    for (engine::DrawNode* dot : dots)
        dot->removeFromParent();
    dots.clear();
    // Set before the loop because dotPosition divides by it; with n of 0 the loop does not run and
    // nothing is divided.
    maxValue = n;
    for (int i = 0; i < n; ++i) {
        engine::DrawNode* dot = engine::DrawNode::create();
        dot->setLineWidth(2);
        drawDot(dot, i, true);
        addChild(dot);
        dots.push_back(dot);
    }
}

void LetterBombTimeNode::setCurrentValue(int v) {
    currentValue = v;
    for (size_t i = 0; i < dots.size(); ++i) {
        const bool lit = static_cast<int>(i) < v;
        // Only dots whose state changes are drawn again, so a normal step from 3 to 2 redraws dot
        // 2 alone. A v of 0 or less leaves all dots spent.
        if ((dots[i]->getTag() == kLitTag) != lit)
            drawDot(dots[i], static_cast<int>(i), lit);
    }
}
