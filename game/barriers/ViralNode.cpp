/*
 * A viral cover with two bubbles that keep popping up at random places while it is idle.
 * Uncovering it destroys the covered object too, and a hit throws a ring of drops. The lock kind
 * and the letters-only rule stay as CoverNode sets them.
 */
#include "game/barriers/ViralNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/RandomUtils.h"
#include "game/barriers/CoverHitPieces.h"
#include "game/play/GamePlayManager.h"

namespace {

constexpr int kBubbleCount = 2;
constexpr float kBubbleRadius = 4;
constexpr engine::Color4F kBubbleColor(0.78f, 0.99f, 0.78f, 1);
constexpr int kDropCount = 10;
constexpr float kDropRadius = 6;
constexpr engine::Color4F kDropColor(0.19f, 0.89f, 0.16f, 1);

}  // namespace

ViralNode* ViralNode::create() {
    return engine::createInitialized<ViralNode>();
}

bool ViralNode::init() {
    if (!CoverNode::init())
        return false;
    setBackground(TextureName::nodeViral);
    if (engine::Sprite* sprite = getBackgroundSprite())
        sprite->setBlendFunc(engine::BlendFunc::Premultiplied);
    for (int i = 0; i < kBubbleCount; ++i) {
        engine::DrawNode* bubble = engine::DrawNode::create();
        bubble->setLineWidth(2);
        bubble->drawDot({0, 0}, kBubbleRadius, kBubbleColor);
        // Bubbles start shrunk and are reused for the life of the cover; showBubble moves and
        // scales them instead of making new ones.
        bubble->setScale(kVanishedScale);
        addChild(bubble);
        bubbles.push_back(bubble);
    }
    return true;
}

void ViralNode::onEnterTransitionDidFinish() {
    CoverNode::onEnterTransitionDidFinish();
    // Each bubble gets its own chain of delays, so the two do not pop up in step.
    for (int i = 0; i < kBubbleCount; ++i)
        scheduleBubble(i);
}

void ViralNode::scheduleBubble(int i) {
    // Waits between 0.5 and 1 second, shows the bubble and starts the next wait. Each round is a
    // new action with a new random delay, which a repeated action would not give.
    runAction(engine::Sequence::create(engine::Delay::create(0.5f + 0.5f * randomUnit()),
                                       engine::CallBack::create([this, i] {
                                           showBubble(i);
                                           scheduleBubble(i);
                                       })));
}

void ViralNode::showBubble(int i) {
    engine::DrawNode* bubble = bubbles[static_cast<size_t>(i)];
    // Keeps the bubble's centre at least 2 units inside each edge of the tile.
    const float x = 2 + randomUnit() * (GAME::OBJECT_SIZE - 4);
    const float y = 2 + randomUnit() * (GAME::OBJECT_SIZE - 4);
    bubble->setPosition({x, y});
    nodeScaleAnimations(bubble, {1.0f, kVanishedScale}, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION);
}

void ViralNode::uncover() {
    GameNode* covered = coveredNode();
    if (covered == nullptr)
        return;
    // The covered object is recorded before it is destroyed, so it is already in the manager's
    // list while destroy runs.
    GamePlayManager::getInstance()->uncoveredNodes.push_back(covered);
    covered->destroy();
    // Comes last: the cover is a child of the covered object, which is found and dealt with before
    // the two are separated.
    removeFromParent();
}

void ViralNode::showHitAnimation() {
    nodeShowExplosionAnimation(coverHitDotRing(this, kDropCount, kDropRadius, kDropColor));
}
