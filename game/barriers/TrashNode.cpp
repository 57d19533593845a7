/*
 * A reusable block that shows its armour as one of three pictures. A hit squashes the block itself
 * and sends specks outwards from a temporary ring node, which turns as they fly and then removes
 * itself.
 */
#include "game/barriers/TrashNode.h"

#include <cmath>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/barriers/BoardEffects.h"

namespace {

constexpr float kHitDuration = 0.5f;
constexpr float kSquashScaleY = 0.8f;
constexpr int kSpeckCount = 8;
// An eighth of a full turn in radians, so the eight specks go exactly once round; a change of
// kSpeckCount needs a new step.
constexpr float kSpeckAngleStep = 0.7853982f;
constexpr float kSpeckRadius = 3;
constexpr float kSpinDegrees = 30;
const engine::Color4F kSpeckColor{0, 0, 0, 1};

}  // namespace

TrashNode* TrashNode::create() {
    return engine::createInitialized<TrashNode>();
}

bool TrashNode::init() {
    if (!GameNode::init())
        return false;
    reusable = true;
    return true;
}

void TrashNode::showArmor(bool immediate) {
    // The list below has one picture for each armour point, so raising the maximum must fail to
    // compile until a picture is added.
    static_assert(GAME_PLAY_CONFIG::MAX_TRASH_ARMOR == 3);
    showArmorPicture(
        this, {TextureName::nodeTrashArmor1, TextureName::nodeTrashArmor2, TextureName::nodeTrashArmor3});
}

void TrashNode::showHitAnimation() {
    nodeScaleTwiceAnimation(this, 1.0f, kSquashScaleY, kHitDuration);
    engine::Node* parent = getParent();
    if (parent == nullptr)
        return;
    // The ring is a sibling of the block, not a child, so the squash does not distort it and the
    // specks do not depend on the block staying on the board.
    engine::Node* ring = engine::Node::create();
    ring->setPosition(getPosition());
    parent->addChild(ring, kBoardEffectZOrder);
    const float radius = GAME::OBJECT_SIZE * 0.5f;
    for (int i = 0; i < kSpeckCount; ++i) {
        const float angle = static_cast<float>(i) * kSpeckAngleStep;
        engine::DrawNode* speck = engine::DrawNode::create();
        speck->setLineWidth(2);
        speck->drawDot({0, 0}, kSpeckRadius, kSpeckColor);
        // Speck 0 starts straight above the ring's centre and speck 2, at a quarter turn, to its
        // right at (radius, 0). Each moves to twice its starting distance while shrinking.
        const engine::Vec2 start(radius * std::sin(angle), radius * std::cos(angle));
        speck->setPosition(start);
        ring->addChild(speck);
        speck->runAction(engine::Spawn::create(engine::MoveTo::create(kHitDuration, start * 2.0f),
                                               engine::ScaleTo::create(kHitDuration, kVanishedScale)));
    }
    // Turning the parent bends the straight paths of the specks into a slight swirl.
    ring->runAction(engine::RotateBy::create(kHitDuration, kSpinDegrees));
    // The wait equals the specks' flight time, and removing the ring takes them off the board with
    // it.
    ring->runAction(
        engine::Sequence::create(engine::Delay::create(kHitDuration), engine::RemoveSelf::create()));
}
