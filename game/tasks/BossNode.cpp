/*
 * Keeps the boss's damage and shows it on the game field. setup puts the node on the field of the
 * running scene; afterwards hit adds damage and either shakes the body or, at the last point,
 * takes it off the field and destroys its board parts. reset undoes that for a new attempt. Hits,
 * taps and idle animations share the wasHit and touchAnimating flags, which keep one reaction from
 * playing over another.
 */
#include "game/tasks/BossNode.h"

#include <algorithm>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/play/GameNode.h"
#include "game/tasks/BossNodePart.h"
#include "game/tasks/RunningGameScene.h"

namespace {

constexpr int kBoardZOrder = 950;
constexpr int kBackOnBoardZOrder = 900;
constexpr float kHealthBarGap = 4;
constexpr int kShakeMoves = 4;
constexpr float kShakeAmplitude = 10;

const float kBlockSide = 2 * GAME::OBJECT_SIZE;

}  // namespace

BossNode* BossNode::create() {
    return engine::createInitialized<BossNode>();
}

bool BossNode::init() {
    if (!BaseNode::init())
        return false;
    setup();
    return true;
}

void BossNode::setup() {
    idleAnimationEnabled = true;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({kBlockSide, kBlockSide});
    setBackground(TextureName::nodeBoss);

    healthBar = HealthPointNode::create();
    if (const float width = healthBar->getTexturesSize().width; width > 0)
        healthBar->setScale(kBlockSide / width);
    healthBar->setPosition(GAME::OBJECT_SIZE, kBlockSide + kHealthBarGap);
    addChild(healthBar);

    // Without a running level the boss gets neither a parent nor an idle animation, which is why
    // showIdleAnimation checks the animation before using it.
    GameScene* scene = runningGameScene();
    if (scene == nullptr)
        return;
    scene->getGameFieldNode()->addChild(this, kBoardZOrder);
    idleAnimation = engine::RefPtr<engine::Animation>(
        animationCreateFromTextures(bossTextureFrames, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION));
}

void BossNode::setBaseGamePos(GamePos cell) {
    baseGamePos = cell;
    moveToBlockCentre();
}

void BossNode::moveToBlockCentre() {
    // The body covers as many cells as it has parts, so it sits in the middle of them.
    const float toCentre = GAME::OBJECT_SIZE * (static_cast<float>(parts.size()) * 0.25f) * 0.5f;
    // Four parts give 4 * 0.25 * 0.5, half a cell to the right and up. With parts still empty the
    // offset is 0, so they have to be filled in before the boss is placed.
    setPosition(boardCellX(baseGamePos.x) + toCentre, boardCellY(baseGamePos.y) + toCentre);
}

void BossNode::showHealth() {
    if (healthBar == nullptr)
        return;
    // Damage may exceed the hit points: 12 hits on 10 points show as 0, not as a negative share.
    const float left = static_cast<float>(std::max(hitPoints - hits, 0));
    healthBar->setHealth(hitPoints > 0 ? left / static_cast<float>(hitPoints) : 0);
}

void BossNode::reset() {
    hits = 0;
    showHealth();
    setBackground(TextureName::nodeBoss);
    moveToBlockCentre();
    // A boss still on the field keeps its place there; one that hit has removed is added again
    // below.
    if (getParent() != nullptr)
        return;
    // Leaving the field stopped the timer that would have ended a tap reaction.
    touchAnimating = false;
    if (GameScene* scene = runningGameScene())
        scene->getGameFieldNode()->addChild(this, kBackOnBoardZOrder);
}

void BossNode::hit(int damage) {
    hits += damage;
    showHealth();
    wasHit = true;
    if (!destroyed()) {
        showHitAnimation();
        return;
    }
    // The field may hold the last reference, and parts is still read after the removal, so the
    // node keeps itself alive to the end of this method.
    engine::RefPtr<BossNode> keep(this);
    removeFromParent();
    // The board now takes the four cells for destroyed objects and clears them.
    for (GameNode* part : parts)
        part->destroy();
}

void BossNode::showHitAnimation() {
    runAction(engine::Sequence::create(
        engine::CallBack::create([this] { setBackground(TextureName::nodeBossHit); }),
        actionCreateShake(getPosition(), kShakeMoves, kShakeAmplitude, TIME::GAME_OBJECT_SHAKE_DURATION,
                          true),
        engine::CallBack::create([this] { setBackground(TextureName::nodeBoss); })));
}

void BossNode::showIdleAnimation() {
    // A hit skips one idle animation and clears its own flag, so the next call plays again. A tap
    // blocks them until its timer ends.
    if (wasHit || touchAnimating) {
        wasHit = false;
        return;
    }
    if (idleAnimation && getBackgroundSprite() != nullptr)
        getBackgroundSprite()->runAction(engine::Animate::create(idleAnimation.get()));
}

void BossNode::handleTouch() {
    if (touchAnimating)
        return;
    nodeCallBlock(this, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION, [this] { touchAnimating = false; });
    showIdleAnimation();
    // Set after the call, because showIdleAnimation does nothing while the flag is up.
    touchAnimating = true;
}
