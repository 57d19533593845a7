/*
 * Builds short timed effects out of engine actions; two of them run at once on the given node,
 * while the shake is handed back for the caller to run.
 */
#include "game/play/PlayEffects.h"

#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Node.h"

namespace play_effects {

void nodeCallBlock(engine::Node* node, float delay, std::function<void()> callback) {
    // The callback must not be empty, since it is called unchecked when the delay ends.
    node->runAction(engine::Sequence::create(engine::Delay::create(delay),
                                             engine::CallBack::create([callback] { callback(); })));
}

void nodeScaleTwiceAnimation(engine::Node* node, float scale, float duration) {
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(duration / 2, scale),
                                             engine::ScaleTo::create(duration / 2, 1)));
}

engine::Sequence* actionCreateShake(engine::Vec2 position, int count, float amplitude, float duration,
                                    bool vertical) {
    std::vector<engine::FiniteTimeAction*> moves;
    float time = duration;
    float offset = amplitude;
    // Amplitude 8, count 4 and duration 1 move to +8 in 0.5, -4 in 0.25 and +2 in 0.125.
    for (int k = 1; k < count; ++k) {
        time /= 2;
        const engine::Vec2 shift = vertical ? engine::Vec2(0, offset) : engine::Vec2(offset, 0);
        moves.push_back(engine::MoveTo::create(time, position + shift));
        offset *= -0.5f;
    }
    // Reuses the last step's time, so the whole shake lasts exactly the duration; with a count of
    // 1 or less this is the only move.
    moves.push_back(engine::MoveTo::create(time, position));
    return engine::Sequence::create(moves);
}

}  // namespace play_effects
