/*
 * Places dots at even angles around a covered object and returns them in that order. The board
 * holds them as children, so the effect that receives them has to take them off again.
 */
#include "game/barriers/CoverHitPieces.h"

#include <cmath>
#include <numbers>

#include "engine/scene/DrawNode.h"
#include "game/barriers/BoardEffects.h"
#include "game/barriers/CoverNode.h"

namespace {

constexpr float kRingRadius = 6;

}  // namespace

std::vector<engine::Node*> coverHitDotRing(const CoverNode* cover, int count, float radius,
                                           engine::Color4F color) {
    std::vector<engine::Node*> dots;
    GameNode* covered = cover->coveredNode();
    if (covered == nullptr || covered->getParent() == nullptr)
        return dots;
    for (int i = 0; i < count; ++i) {
        // Angles start at the top and run clockwise: 4 dots sit at (0, 6), (6, 0), (0, -6) and
        // (-6, 0) from the centre. A count of 0 skips the loop, so nothing is divided by it.
        const auto angle = static_cast<float>(i * 2 * std::numbers::pi / count);
        engine::DrawNode* dot = engine::DrawNode::create();
        dot->setLineWidth(2);
        dot->drawDot({0, 0}, radius, color);
        dot->setPosition(covered->getPosition() +
                         engine::Vec2(kRingRadius * std::sin(angle), kRingRadius * std::cos(angle)));
        covered->getParent()->addChild(dot, kBoardEffectZOrder);
        dots.push_back(dot);
    }
    return dots;
}
