#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "game/app/TextureName.h"

// Timed effects on nodes, built from the engine's actions and run on the node they concern. Effects that
// end by removing a node take it out of its parent with cleanup. A null node, an empty list or an empty
// callback does nothing.

// The game's one-shot timer: calls back once after the delay, unless the node's actions are stopped or the
// node is removed with cleanup first.
void nodeCallBlock(engine::Node* node, float delay, std::function<void()> callback);

// To the scale in half the time, back to 1 in the other half.
void nodeScaleTwiceAnimation(engine::Node* node, float scale, float duration);
void nodeScaleTwiceAnimation(engine::Node* node, float scaleX, float scaleY, float duration);
// Through each scale in turn, each step taking duration / count; ends at the last one.
void nodeScaleAnimations(engine::Node* node, const std::vector<float>& scales, float duration);

// Each node jumps out on a fan of directions from straight left towards the right, spins, drops and is
// removed.
void nodeShowExplosionAnimation(const std::vector<engine::Node*>& nodes);
// Each node slides down and to the side (right, left, right, ...) and is removed.
void nodeShowPartsFallAnimation(const std::vector<engine::Node*>& nodes);
// Plays the boom frames at the node's place in its parent, then removes them; the node is not touched.
void nodeShowBoomAnimation(engine::Node* node, float duration);
// Each node pulses, flies to the target (parent coordinates) on a random curve, spins when the rotation
// is not 0, and is removed.
void nodesFly(const std::vector<engine::Node*>& nodes, engine::Vec2 target, float rotation, float duration);

// A damped shake around the position (a sequence of moves to run); lasts exactly the duration.
engine::FiniteTimeAction* actionCreateShake(engine::Vec2 position, int count, float amplitude, float duration,
                                            bool vertical);
// An even vertical shake, first up; every step lasts duration / count.
engine::FiniteTimeAction* actionCreateEqualShake(engine::Vec2 position, int count, float amplitude,
                                                 float duration);
// The pictures as frames of one playing, duration / count each; null for an empty list.
engine::Animation* animationCreateFromTextures(const std::vector<TextureName>& names, float duration);

// The node's first direct child with the tag, else the same search below each child in order.
engine::Node* nodeFindChildByTagRecursive(engine::Node* node, int tag);
