/*
 * Shows a monster with a shield and a health bar and guards it from hits while it is immortal. The
 * state and the shield sprite change together, in setImmortal and reset. Entering the scene starts
 * a pulse loop that schedules itself again, and tagged actions keep that loop and the hit shake
 * from running twice.
 */
#include "game/tasks/MonsterNode.h"

#include <algorithm>
#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr int kMonsterBoardZOrder = 900;
constexpr float kHealthBarGap = 2.5f;
constexpr float kShieldPulseScale = 1.2f;
constexpr float kShieldPulseDuration = 1.0f;
constexpr float kShieldPulsePause = 1.0f;
constexpr int kHitShakeCount = 4;
constexpr float kHitShakeAmplitude = 5;
constexpr float kHitShakeDuration = 0.3f;

const std::vector<TextureName>& idleFrames() {
    static const std::vector<TextureName> frames = {TextureName::nodeMonster, TextureName::nodeMonsterFrame1};
    return frames;
}

}  // namespace

MonsterNode* MonsterNode::create() {
    return engine::createInitialized<MonsterNode>();
}

bool MonsterNode::init() {
    if (!GameNode::init())
        return false;
    boardZOrder = kMonsterBoardZOrder;
    idleAnimationEnabled = true;
    setBackground(TextureName::nodeMonster);

    shieldSprite = NodeFactory::getInstance()->createSprite(TextureName::nodeMonsterShield);
    shieldSprite->setPosition(GAME::OBJECT_SIZE / 2, GAME::OBJECT_SIZE / 2);
    addChild(shieldSprite);

    healthPointNode = HealthPointNode::create();
    const float barWidth = healthPointNode->getTexturesSize().width;
    // The bar is made two units narrower than the object: size 80 and texture width 156 give 78 /
    // 156 = 0.5. A zero width would divide by zero.
    if (barWidth > 0)
        healthPointNode->setScale((GAME::OBJECT_SIZE - 2) / barWidth);
    healthPointNode->setPosition(GAME::OBJECT_SIZE / 2, GAME::OBJECT_SIZE + kHealthBarGap);
    addChild(healthPointNode);

    idleAnimation = engine::RefPtr<engine::Animation>(
        animationCreateFromTextures(idleFrames(), TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION));
    return true;
}

void MonsterNode::onEnterTransitionDidFinish() {
    GameNode::onEnterTransitionDidFinish();
    scheduleShieldAnimation();
}

// Each pulse queues the next pause. The loop does not look at immortal, so it keeps running while
// the shield is hidden.
void MonsterNode::scheduleShieldAnimation() {
    // A monster that enters the scene again keeps a single loop.
    stopActionByTag(kShieldLoopActionTag);
    engine::Action* step =
        engine::Sequence::create(engine::Delay::create(kShieldPulsePause), engine::CallBack::create([this] {
                                     showShieldAnimation();
                                     scheduleShieldAnimation();
                                 }));
    step->setTag(kShieldLoopActionTag);
    runAction(step);
}

void MonsterNode::showShieldAnimation() {
    nodeScaleTwiceAnimation(shieldSprite, kShieldPulseScale, kShieldPulseDuration);
}

void MonsterNode::showIdleAnimation() {
    if (idleAnimation && getBackgroundSprite())
        getBackgroundSprite()->runAction(engine::Animate::create(idleAnimation.get()));
}

void MonsterNode::hit(int n) {
    // Leaves before the base class counts anything, so hits on a shielded monster are lost, not
    // stored up.
    if (immortal)
        return;
    GameNode::hit(n);
    showHitAnimation();
    if (destroyed())
        removeFromParent();
}

void MonsterNode::reset() {
    GameNode::reset();
    stopActionByTag(kHitActionTag);
    immortal = true;
    // Only the row is put back; the column stays. appendNode calls reset too, so a new monster
    // also starts on the top row.
    gamePos.y = GAME::ROW_COUNT - 1;
    shieldSprite->setVisible(true);
    // A monster taken off the board in the middle of its hit shake would keep its hit face.
    setBackground(TextureName::nodeMonster);
}

void MonsterNode::setImmortal(bool value) {
    immortal = value;
    shieldSprite->setVisible(value);
}

void MonsterNode::showArmor(bool immediate) {
    // Without armour there is no fraction to show and the division would fail. Otherwise 3 hits on
    // armour 4 show 0.25, and 5 hits are held at 0.
    if (armor <= 0)
        return;
    healthPointNode->setHealth(static_cast<float>(std::max(0, armor - hits)) / static_cast<float>(armor));
}

void MonsterNode::showHitAnimation() {
    // The shake is built around the current position, so a second one started midway would take a
    // shifted point as its base.
    if (getNumberOfRunningActionsByTag(kHitActionTag) > 0)
        return;
    engine::Action* sequence = engine::Sequence::create(
        engine::CallBack::create([this] { setBackground(TextureName::nodeMonsterHit); }),
        actionCreateShake(getPosition(), kHitShakeCount, kHitShakeAmplitude, kHitShakeDuration, true),
        engine::CallBack::create([this] { setBackground(TextureName::nodeMonster); }));
    sequence->setTag(kHitActionTag);
    runAction(sequence);
}
