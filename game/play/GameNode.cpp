/*
 * Gives a board object its hit count, its lock under a cover, its reuse counter and its fall to a
 * cell. The board sets gamePos, fallRows and the two order numbers first; moveDownIfNeeded then
 * turns them into one tagged action sequence and clears the numbers. A nonzero lockState makes hit
 * do nothing until reset or uncoverDestroyed clears it.
 */
#include "game/play/GameNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/TimeUtils.h"
#include "game/barriers/CoverNode.h"
#include "game/tasks/BaseTask.h"

namespace {

constexpr float kFallEaseRate = 2;
constexpr int kFallShakeCount = 2;
constexpr float kFallShakeAmplitude = 5;

}  // namespace

bool GameNode::init() {
    if (!BaseNode::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({GAME::OBJECT_SIZE, GAME::OBJECT_SIZE});
    return true;
}

void GameNode::hit(int n) {
    if (lockState != 0)
        return;
    hits += n;
    showHitAnimation();
    showArmor(false);
}

void GameNode::reset() {
    lockState = 0;
    hits = 0;
    reuseCount = 0;
    showArmor(true);
}

bool GameNode::isMovable() {
    return lockState != 1;
}

bool GameNode::isPassImmovable() {
    return true;
}

// Raises the hits straight to the armor, so destroyed() holds at once, even for a locked node that
// hit would ignore.
void GameNode::destroy() {
    hits = armor;
}

void GameNode::handleTouch() {
    if (touchBusy)
        return;
    // Further touches are dropped until the idle animation's time has passed, so animations do not
    // pile up.
    touchBusy = true;
    nodeCallBlock(this, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION, [this] { touchBusy = false; });
    showIdleAnimation();
    if (idleAnimationEnabled)
        scheduleIdleAnimation();
}

void GameNode::uncoverDestroyed() {
    if (lockState == 0)
        return;
    lockState = 0;
    for (engine::Node* child : getChildren()) {
        auto* cover = dynamic_cast<CoverNode*>(child);
        if (cover == nullptr)
            continue;
        // Holds the cover alive past removeFromParent, because its owner is still read afterwards.
        engine::RefPtr<CoverNode> keep(cover);
        cover->destroy();
        cover->removeFromParent();
        if (auto* task = dynamic_cast<BaseTask*>(cover->owner))
            task->updateInfo();
        // Leaves after the first cover: the child list being walked has just been changed.
        return;
    }
}

void GameNode::updateReuseDelay() {
    if (!reusable)
        return;
    // With a reuseDelay of 2 the first call only counts and the second resets the node, which also
    // sets the counter back to 0.
    ++reuseCount;
    if (reuseCount >= reuseDelay)
        reset();
}

float GameNode::startDelay() const {
    return TIME::GAME_OBJECT_FALL_DELAY * fallOrder + TIME::GAME_OBJECT_APPEAR_DELAY * appearOrder;
}

float GameNode::moveDownIfNeeded() {
    if (fallRows < 1)
        return 0;
    stopActionByTag(kFallActionTag);
    // Must run before the fields are cleared below, since it reads fallRows and the start delay.
    addAppearAnimationIfNeeded();
    const engine::Vec2 target(getPositionX(), boardCellY(gamePos.y));
    const float fallTime = TimeUtils::calcFallTime(fallRows);
    const float delay = startDelay();
    auto* fall = engine::Sequence::create(
        engine::Delay::create(delay),
        engine::EaseIn::create(engine::MoveTo::create(fallTime, target), kFallEaseRate),
        actionCreateShake(target, kFallShakeCount, kFallShakeAmplitude, TIME::GAME_OBJECT_SHAKE_DURATION,
                          true));
    fall->setTag(kFallActionTag);
    runAction(fall);
    // Cleared so that another call without a new fall returns 0 and starts nothing.
    fallRows = 0;
    fallOrder = 0;
    appearOrder = 0;
    return delay + fallTime;
}

void GameNode::addAppearAnimationIfNeeded() {
    // gamePos is already the target, so adding fallRows gives the starting row: a node bound for
    // row 7 that falls 3 rows began at row 10, just above the board.
    if (gamePos.y + fallRows != GAME::ROW_COUNT)
        return;
    setVisible(false);
    runAction(engine::Sequence::create(engine::Delay::create(startDelay()), engine::Show::create()));
}

bool GameNode::isMovingDown() const {
    return getNumberOfRunningActionsByTag(kFallActionTag) > 0;
}

void GameNode::animateAppear() {
    runAction(engine::ScaleTo::create(TIME::GAME_OBJECT_APPEAR_DURATION, 1));
}

// The anchor is the middle, so half the size is taken off to find the lower left corner. All four
// edges count as inside.
bool GameNode::isTouched(engine::Vec2 point) const {
    const engine::Size size = getContentSize();
    const engine::Vec2 origin = getPosition() - engine::Vec2(size.width / 2, size.height / 2);
    return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
           point.y <= origin.y + size.height;
}
