/*
 * Gives the coin its picture, its spin and its way back to the start. init builds the spin once,
 * and showIdleAnimation replays it on the background sprite.
 */
#include "game/tasks/CoinNode.h"

#include <vector>

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"

namespace {

// One turn of the coin, then the way back to its face.
const std::vector<TextureName>& spinFrames() {
    // A local static, built at the first call and shared by the coins after that.
    static const std::vector<TextureName> frames = {TextureName::nodeCoin,       TextureName::nodeCoinFrame1,
                                                    TextureName::nodeCoinFrame2, TextureName::nodeCoinFrame3,
                                                    TextureName::nodeCoinFrame1, TextureName::nodeCoinFrame2,
                                                    TextureName::nodeCoin};
    return frames;
}

}  // namespace

CoinNode* CoinNode::create() {
    return engine::createInitialized<CoinNode>();
}

bool CoinNode::init() {
    if (!GameNode::init())
        return false;
    idleAnimationEnabled = true;
    setBackground(TextureName::nodeCoin);
    spinAnimation = engine::RefPtr<engine::Animation>(
        animationCreateFromTextures(spinFrames(), TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION));
    return true;
}

void CoinNode::showIdleAnimation() {
    if (spinAnimation && getBackgroundSprite())
        getBackgroundSprite()->runAction(engine::Animate::create(spinAnimation.get()));
}

void CoinNode::reset() {
    GameNode::reset();
    // Rows count from 0 at the bottom, so with 8 rows the top one is 7. It is set after the base
    // reset so that this row is the one that stays.
    gamePos.y = GAME::ROW_COUNT - 1;
}
