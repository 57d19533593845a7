/*
 * Draws a spreading source and its warning animation. setType stores what the source spreads and
 * sets the matching picture; showSpreadAnimation then picks an animation by the same type, shaking
 * the sprite for ice and dropping bubbles for viral.
 */
#include "game/barriers/CoverSourceNode.h"

#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/Constants.h"

namespace {

constexpr float kIceShakeAngle = 3;
constexpr int kIceShakeSteps = 6;
constexpr int kViralBubbleCount = 5;
constexpr float kViralBubbleRadius = 3;
const engine::Color4B kViralBubbleColor(48, 228, 42, 255);

}  // namespace

TextureName coverSourceTypeGetTextureName(CoverSourceType type) {
    return type == CoverSourceType::viral ? TextureName::nodeViralSource : TextureName::nodeIceSource;
}

CoverSourceNode* CoverSourceNode::create() {
    return engine::createInitialized<CoverSourceNode>();
}

void CoverSourceNode::setType(CoverSourceType sourceType) {
    type = sourceType;
    setBackground(coverSourceTypeGetTextureName(type));
}

void CoverSourceNode::showSpreadAnimation() {
    switch (type) {
        case CoverSourceType::ice:
            showIceShake();
            break;
        case CoverSourceType::viral:
            showViralBubbles();
            break;
        // Other values still get the ice picture but show no warning.
        default:
            break;
    }
}

void CoverSourceNode::showIceShake() {
    // The shake turns the background sprite alone, so without one there is nothing to animate.
    engine::Sprite* sprite = getBackgroundSprite();
    if (sprite == nullptr)
        return;
    const float step = 1.0f / kIceShakeSteps;
    std::vector<engine::FiniteTimeAction*> turns;
    // Even steps turn to +3 degrees and odd ones to -3. Six swings of 1/6 second and the turn back
    // take 7/6 seconds in total.
    for (int i = 0; i < kIceShakeSteps; ++i)
        turns.push_back(engine::RotateTo::create(step, i % 2 == 0 ? kIceShakeAngle : -kIceShakeAngle));
    // The sixth swing ends at -3 degrees, so this turn sets the sprite upright again.
    turns.push_back(engine::RotateTo::create(step, 0));
    sprite->runAction(engine::Sequence::create(turns));
}

void CoverSourceNode::showViralBubbles() {
    const float half = TIME::LETTER_MOVE_ONE_POS * 0.5f;
    for (int k = 0; k < kViralBubbleCount; ++k) {
        engine::DrawNode* bubble = engine::DrawNode::create();
        bubble->setLineWidth(2);
        bubble->drawDot({0, 0}, kViralBubbleRadius, engine::Color4F(kViralBubbleColor));
        bubble->setPosition({GAME::OBJECT_SIZE - 2, GAME::OBJECT_SIZE * 0.56f});
        bubble->setScale(kVanishedScale);
        addChild(bubble);
        // The bubbles start one after another: the five wait 0, 0.2, 0.4, 0.6 and 0.8 of half.
        // Each then grows to full size, sinks a quarter of the object size and removes itself, so
        // calls leave no children behind. The last is gone after 1.9 times LETTER_MOVE_ONE_POS.
        // The cast to float keeps k / 5 from being cut to 0.
        bubble->runAction(engine::Sequence::create(
            engine::Delay::create(static_cast<float>(k) / kViralBubbleCount * half),
            engine::ScaleTo::create(half, 1),
            engine::MoveBy::create(TIME::LETTER_MOVE_ONE_POS, {0, -GAME::OBJECT_SIZE * 0.25f}),
            engine::RemoveSelf::create()));
    }
}
