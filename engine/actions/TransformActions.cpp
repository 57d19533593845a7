/*
 * Animates a node's position, scale and rotation as a function of normalised time. init stores the
 * requested values, startWithTarget reads the node's current state as the starting point, and
 * update computes the value for t from these alone, so skipped or uneven frames don't add up to an
 * error. The variants that take a delta or factor work out their goal at start, which is why
 * update depends on startWithTarget having run.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

}  // namespace

// Move

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createInitialized<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so the move begins wherever earlier actions have left
    // the node.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // Setting end_ directly avoids the rounding that start + (end - start) * t can leave, and
    // keeps a t above 1 from overshooting.
    if (target_)
        target_->setPosition(t >= 1.0f ? end_ : lerp(start_, end_, t));
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createInitialized<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Must follow the base call, which fills start_. The inherited update then needs no change,
    // and a restart moves by delta_ again from the new position.
    end_ = start_ + delta_;
}

// Scale

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createInitialized<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    if (t >= 1.0f) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createInitialized<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The goal is relative to the scale just read: a start of 2 with factor 1.5 ends at 3.
    // ScaleTo::update does the rest.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// Rotate

RotateTo* RotateTo::create(float duration, float degrees) {
    return createInitialized<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // fmod drops whole turns but keeps the sign, leaving a value between -360 and 360. The two
    // corrections bring it within half a turn: from 350 to 10 the difference is -340, which
    // becomes 20. Exactly 180 or -180 stays as it is.
    float distance = std::fmod(end_ - start_, 360.0f);
    if (distance > 180.0f)
        distance -= 360.0f;
    if (distance < -180.0f)
        distance += 360.0f;
    distance_ = distance;
}

void RotateTo::update(float t) {
    // The last step sets the requested angle, not start_ + distance_, which can differ from it by
    // whole turns. Going from 350 to 10, the rotation climbs towards 370 and then becomes 10, the
    // same direction.
    if (target_)
        target_->setRotation(t >= 1.0f ? end_ : start_ + distance_ * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return createInitialized<RotateBy>(duration, deltaDegrees);
}

bool RotateBy::init(float duration, float deltaDegrees) {
    delta_ = deltaDegrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The delta is not reduced to the short way, so 720 makes two full turns. Capping t keeps a
    // late step from turning too far.
    if (target_)
        target_->setRotation(start_ + delta_ * std::min(t, 1.0f));
}

// Jump

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return createInitialized<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    end_ = position;
    height_ = height;
    // At least one hop, since a count of zero would hold hop at 0 and flatten the jump.
    jumps_ = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_)
        return;
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    // The fraction is the progress within the current hop. 4 * hop * (1 - hop) is 0 at both ends
    // and 1 in the middle, so with 2 jumps t = 0.25 gives hop 0.5 and the full height_.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4.0f * hop * (1.0f - hop);
    target_->setPosition(lerp(start_, end_, t) + Vec2(0, lift));
}

// Bezier

BezierTo* BezierTo::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return createInitialized<BezierTo>(duration, control1, control2, end);
}

bool BezierTo::init(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    control1_ = control1;
    control2_ = control2;
    end_ = end;
    return initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_)
        return;
    if (t >= 1.0f) {
        target_->setPosition(end_);
        return;
    }
    float u = 1.0f - t;
    // The weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The control
    // points are absolute positions, not offsets from start_.
    float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    target_->setPosition(start_ * w0 + control1_ * w1 + control2_ * w2 + end_ * w3);
}

}  // namespace engine
