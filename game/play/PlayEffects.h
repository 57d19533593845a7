#pragma once

#include <functional>

#include "engine/actions/Composites.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// The timed effects the board's objects use. They follow the shared node animation helpers and give way to
// them once those are part of the game.
namespace play_effects {

// Calls back once after the delay; never when the node's actions are stopped first.
void nodeCallBlock(engine::Node* node, float delay, std::function<void()> callback);
// Scale to the value in half the time, back to 1 in the other half.
void nodeScaleTwiceAnimation(engine::Node* node, float scale, float duration);
// A damped shake around the position, not yet run: every step halves the time and flips half the offset.
engine::Sequence* actionCreateShake(engine::Vec2 position, int count, float amplitude, float duration,
                                    bool vertical);

}  // namespace play_effects
