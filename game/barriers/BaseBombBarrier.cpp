/*
 * Holds the game-over state that bomb kinds share. explode raises the exploded flag, getGameResult
 * and gameResultAlertDelay report it, and reset or continueGame lowers it again.
 */
#include "game/barriers/BaseBombBarrier.h"

#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/PlayScene.h"

namespace {

constexpr int kBombTime = 10;

}  // namespace

void BaseBombBarrier::config(int difficulty, const std::vector<GamePos>& taskPositions) {
    // Set ahead of the base configuration, because BombBarrier::createNode copies the value into
    // its bombs.
    bombTime = kBombTime;
    const auto bombDifficulty =
        static_cast<int>(GAME_PLAY_CONFIG::BOMB_DIFFICULTY_MUL * static_cast<float>(difficulty));
    ReusableBarrier::config(bombDifficulty, taskPositions);
}

void BaseBombBarrier::reset() {
    ReusableBarrier::reset();
    exploded = false;
}

std::vector<GameResult> BaseBombBarrier::getGameResult() {
    if (exploded)
        return {GameResult::barrierBombGameOver};
    return {};
}

void BaseBombBarrier::continueGame() {
    exploded = false;
}

float BaseBombBarrier::gameResultAlertDelay(float maxFallDuration) {
    return exploded ? TIME::BOOM_ANIMATION_DURATION : 0;
}

// Leaves out the picture and the sound, so that a caller with several bombs can run showExplosion
// once after its loop.
void BaseBombBarrier::explode(GameNode* bomb) {
    exploded = true;
    bomb->destroy();
    bomb->uncoverDestroyed();
}

void BaseBombBarrier::showExplosion() {
    // Without a scene the shake is skipped, but the sound still plays.
    if (PlayScene* scene = GamePlayManager::getInstance()->gameScene)
        scene->showBoomAnimation();
    SoundManager::getInstance()->playSound(SoundType::barrierBombBoom);
}
