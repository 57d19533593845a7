/*
 * Moves a squid from letter to letter and gives each letter back its state when the squid goes.
 * While riding, the squid is a child of the letter, which is locked and drawn higher; leaveLetter
 * undoes both. jumpToNode, leaveBoard and a fatal hit call it before they detach the squid. The
 * squid keeps only a plain pointer to the letter, so the pointer is compared with the actual
 * parent before the old letter is touched.
 */
#include "game/tasks/SquidNode.h"

#include <algorithm>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/play/LetterNode.h"
#include "game/tasks/RunningGameScene.h"

namespace {

// The ridden letter is drawn over its neighbours so the squid on it is too.
constexpr int kRiddenZOrderRaise = 10;
// Not 0, so SquidTask does not count the letter as free for another squid.
constexpr int kRiddenLockState = 2;
constexpr int kShadowZOrder = -200;
constexpr float kHealthBarGap = 2.5f;
constexpr float kJumpScale = 1.5f;
constexpr float kJumpHalfTime = 0.15f;
constexpr float kLetterShakeTime = 0.1f;
constexpr int kLetterShakeMoves = 2;
constexpr float kLetterShakeAmplitude = 3;
constexpr int kIdleBlinks = 2;

const float kHalf = GAME::OBJECT_SIZE * 0.5f;

engine::FiniteTimeAction* letterShake(LetterNode* letter, float amplitude) {
    return actionCreateShake(letter->getPosition(), kLetterShakeMoves, amplitude, kLetterShakeTime, true);
}

}  // namespace

SquidNode* SquidNode::create() {
    return engine::createInitialized<SquidNode>();
}

bool SquidNode::init() {
    if (!GameNode::init())
        return false;
    setup();
    return true;
}

void SquidNode::setup() {
    idleAnimationEnabled = true;
    setBackground(TextureName::nodeSquid);

    healthBar = HealthPointNode::create();
    // Fits the bar to the cell's width less 2 units; the test keeps an empty texture size from
    // causing a division by zero.
    if (const float width = healthBar->getTexturesSize().width; width > 0)
        healthBar->setScale((GAME::OBJECT_SIZE - 2) / width);
    healthBar->setPosition(kHalf, GAME::OBJECT_SIZE + kHealthBarGap);
    addChild(healthBar);

    shadow = engine::DrawNode::create();
    shadow->setLineWidth(2);
    shadow->drawDot({0, 0}, GAME::OBJECT_SIZE * 0.4f, COLOR::GAME_NODE_SHADOW);
    shadow->setPosition(kHalf, kHalf);
    addChild(shadow, kShadowZOrder);
}

// Must run while the squid is still a child of the letter. After removeFromParent the parent test
// fails, and the letter would stay locked and raised.
void SquidNode::leaveLetter() {
    // A letter that is no longer the parent has gone with its board; there is nothing to give back.
    if (ridden != nullptr && getParent() == ridden) {
        // Subtracts the raise instead of setting a fixed order, so the letter keeps whatever order
        // it had otherwise.
        ridden->setLocalZOrder(ridden->getLocalZOrder() - kRiddenZOrderRaise);
        ridden->lockState = 0;
    }
    ridden = nullptr;
}

void SquidNode::jumpToNode(LetterNode* letter) {
    // Remembered before leaveLetter clears ridden, because the old letter is shaken after the
    // squid has moved.
    LetterNode* old = getParent() == ridden ? ridden : nullptr;
    leaveLetter();

    // The parent may hold the last reference, so without this the squid could be destroyed between
    // its removal and addChild.
    engine::RefPtr<SquidNode> keep(this);
    removeFromParent();
    // It climbs from the cell below.
    setPosition(kHalf, -kHalf);
    letter->addChild(this);
    if (old != nullptr)
        old->runAction(letterShake(old, -kLetterShakeAmplitude));

    letter->setLocalZOrder(letter->getLocalZOrder() + kRiddenZOrderRaise);
    letter->lockState = kRiddenLockState;
    ridden = letter;
    // A copy from the moment of the jump. The letter can fall afterwards, so the ridden letter's
    // own gamePos is the current one.
    gamePos = letter->gamePos;

    auto* jump = engine::Spawn::create(
        engine::Sequence::create(
            engine::CallBack::create([this] { setBackground(TextureName::nodeSquidJump); }),
            engine::ScaleTo::create(kJumpHalfTime, kJumpScale), engine::ScaleTo::create(kJumpHalfTime, 1.0f),
            engine::CallBack::create([this] { setBackground(TextureName::nodeSquid); })),
        engine::MoveTo::create(2 * kJumpHalfTime, {kHalf, kHalf}));
    // The scaling takes twice 0.15 s and the move 0.3 s, so both end together before this
    // callback. The squid may have left its letter by then, hence the null test. A letter the
    // player had already selected is deselected on landing, since it is now locked.
    runAction(engine::Sequence::create(jump, engine::CallBack::create([this] {
                                           if (ridden == nullptr)
                                               return;
                                           if (GameScene* scene = runningGameScene())
                                               scene->deselect(ridden);
                                           ridden->runAction(letterShake(ridden, kLetterShakeAmplitude));
                                       })));
    // A jump cut short by the next one must not leave the shadow off centre.
    shadow->stopAllActions();
    shadow->setPosition(kHalf, kHalf);
    shadow->runAction(engine::Sequence::create(engine::MoveBy::create(kJumpHalfTime, {0, -kHalf}),
                                               engine::MoveBy::create(kJumpHalfTime, {0, kHalf})));
}

// The base class counts the hit first, as destroyed() is asked right after. A squid that survives
// stays on its letter; a fatal hit frees the letter and detaches the squid.
void SquidNode::hit(int n) {
    GameNode::hit(n);
    wasHit = true;
    if (!destroyed())
        return;
    // The flight to the task icon starts where the squid was seen.
    if (ridden != nullptr && getParent() == ridden)
        setPosition(ridden->getPosition());
    // Clears ridden, so the letter's position has to be read before this call.
    leaveLetter();
    engine::RefPtr<SquidNode> keep(this);
    removeFromParent();
}

void SquidNode::reset() {
    GameNode::reset();
    leaveBoard();
}

void SquidNode::leaveBoard() {
    leaveLetter();
    engine::RefPtr<SquidNode> keep(this);
    removeFromParent();
}

// Passes the bar the share of armour left: 2 hits on armour 5 give 0.6. Surplus hits count as 0
// left, and an armour of 0 gives 0 instead of a division by zero. Calls made before setup has
// created the bar do nothing.
void SquidNode::showArmor(bool immediate) {
    if (healthBar == nullptr)
        return;
    const float left = static_cast<float>(std::max(armor - hits, 0));
    healthBar->setHealth(armor > 0 ? left / static_cast<float>(armor) : 0);
}

// A hit suppresses just one idle animation, as the flag is cleared on the way out. Otherwise each
// blink is two steps of a quarter of the idle time, so two blinks fill it exactly.
void SquidNode::showIdleAnimation() {
    if (wasHit) {
        wasHit = false;
        return;
    }
    const float step = TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION / 4;
    auto* blink = engine::Sequence::create(
        engine::CallBack::create([this] { setBackground(TextureName::nodeSquidJump); }),
        engine::Delay::create(step),
        engine::CallBack::create([this] { setBackground(TextureName::nodeSquid); }),
        engine::Delay::create(step));
    runAction(engine::Repeat::create(blink, kIdleBlinks));
}
