/*
 * Answers touches on the character with a laugh or an exercise and shows the exercise level on the
 * bar. An exercise updates ExercisesManager, whose level reports arrive in showExercisesLevel
 * through the callback set by setTouchActionType. While the character is busy, touches still run
 * touchCallback but start no new move.
 */
#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/RandomUtils.h"
#include "game/app/SoundManager.h"
#include "game/home/CharacterNode.h"
#include "game/progress/ExercisesManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kTouchAnimationDuration = 0.5f;
constexpr float kExtraMoveChance = 0.3f;
constexpr float kMinimumHealth = 0.05f;
}  // namespace

bool CharacterNode::onTouchBegan(const engine::Touch& touch) {
    engine::Rect box = getBoundingBox();
    // Only the box's origin is kept; the touch area stays 150 by 208 even when the node is scaled.
    box.size = engine::Size(WIDTH, HEIGHT);
    if (!box.containsPoint(touch.getLocation()))
        return false;
    if (touchCallback)
        touchCallback();
    showTouchAnimation();
    return true;
}

void CharacterNode::showTouchAnimation() {
    if (animationInProgress || touchActionType == CharacterTouchActionType::NONE)
        return;
    const float d = kTouchAnimationDuration;
    // At the highest level there is nothing left to gain, so an exercising character laughs
    // instead.
    if (touchActionType != CharacterTouchActionType::EXERCISES ||
        ExercisesManager::getInstance()->isMaxLevel()) {
        AnalyticsManager::logEvent(AnalyticsKey::characterTouched, "laugh", "", 0);
        SoundManager::getInstance()->playSound(SoundType::characterIdleTouch);
        laugh(d);
    } else {
        AnalyticsManager::logEvent(AnalyticsKey::characterTouched, "exercises", "", 0);
        SoundManager::getInstance()->playSound(SoundType::characterExercisesTouch);
        ExercisesManager::getInstance()->update();
        switch (engine::Random::uniformInt(0, 2)) {
            case 0:
                squats(d);
                break;
            case 1:
                jump(d);
                break;
            default:
                bendForward(d);
                break;
        }
        // Two separate draws: both extras appear in about 9 % of exercises and neither in about 49
        // %.
        if (randomUnit() < kExtraMoveChance)
            showExhaleMouth(d);
        if (randomUnit() < kExtraMoveChance) {
            wink(d, true);
            wink(d, false);
        }
    }
    setAnimationInProgressFlag(d);
}

void CharacterNode::showExercisesLevel(int level) {
    // The cast avoids integer division, which would give 0 below the maximum. Level 0 shows as
    // 0.05, so the bar is never quite empty.
    const float health = std::max(static_cast<float>(level) / EXERCISES::MAX_LEVEL, kMinimumHealth);
    HealthPointNode* bar = healthPointNode;
    // A full bar is hidden. The block holds copies because it may run after this method has
    // returned.
    nodeCallBlock(this, 1, [bar, health] { bar->setVisible(health < 1); });
    healthPointNode->setHealth(health);
    if (exercisesCallback)
        exercisesCallback(level);
}
