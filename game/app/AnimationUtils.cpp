/*
 * Builds timed effects by joining small engine actions into sequences and parallel groups. The
 * node effects start their actions at once, while the shake builders only return an action for the
 * caller to run. Effects that end in removal put the removing callback last in a sequence on the
 * node that goes away, so it leaves only after its motion is done. Start positions are read when
 * the effect is called, so a node must already be in place by then. Random times and curves keep a
 * group of nodes from moving in step.
 */
#include "game/app/AnimationUtils.h"

#include <cmath>
#include <numbers>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/RandomUtils.h"

namespace {

const std::vector<TextureName>& boomFrames() {
    static const std::vector<TextureName> frames = {TextureName::nodeBoomFrame1, TextureName::nodeBoomFrame2,
                                                    TextureName::nodeBoomFrame3, TextureName::nodeBoomFrame4,
                                                    TextureName::nodeBoomFrame5, TextureName::nodeBoomFrame6};
    return frames;
}

// The callback holds a plain pointer and does not keep the node alive. It must therefore run as an
// action of that same node, as the effects below do.
engine::CallBack* removeNode(engine::Node* node) {
    return engine::CallBack::create([node] { node->removeFromParent(true); });
}

}  // namespace

void nodeCallBlock(engine::Node* node, float delay, std::function<void()> callback) {
    // Calling an empty std::function would throw once the delay is over, so it is turned away
    // here.
    if (!node || !callback)
        return;
    node->runAction(engine::Sequence::create(engine::Delay::create(delay),
                                             engine::CallBack::create(std::move(callback))));
}

void nodeScaleTwiceAnimation(engine::Node* node, float scale, float duration) {
    nodeScaleTwiceAnimation(node, scale, scale, duration);
}

// The way back ends at scale 1 on both axes, not at the scale the node had before, so a node that
// normally rests at another scale is left changed.
void nodeScaleTwiceAnimation(engine::Node* node, float scaleX, float scaleY, float duration) {
    if (!node)
        return;
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(duration / 2, scaleX, scaleY),
                                             engine::ScaleTo::create(duration / 2, 1, 1)));
}

void nodeScaleAnimations(engine::Node* node, const std::vector<float>& scales, float duration) {
    if (!node || scales.empty())
        return;
    // The guard above keeps this from dividing by zero. Three scales over 0.6 s take 0.2 s each.
    const float step = duration / static_cast<float>(scales.size());
    std::vector<engine::FiniteTimeAction*> steps;
    for (float scale : scales)
        steps.push_back(engine::ScaleTo::create(step, scale));
    node->runAction(engine::Sequence::create(steps));
}

void nodeShowExplosionAnimation(const std::vector<engine::Node*>& nodes) {
    const size_t count = nodes.size();
    const float base = TIME::GAME_OBJECT_DESTROY_ANIMATION;
    for (size_t i = 0; i < count; ++i) {
        engine::Node* node = nodes[i];
        // A null entry still uses up its index, so the remaining nodes keep their places in the
        // fan.
        if (!node)
            continue;
        const engine::Vec2 start = node->getPosition();
        const float time = randomUniform(0.5f * base, 1.5f * base);
        const float spin = randomUniform(0, 360);
        // The angle is measured from straight up and starts at -90 degrees. Four nodes get -90,
        // -45, 0 and 45; the step is 180 degrees divided by the count, so +90 itself is not
        // reached.
        const auto angle = static_cast<float>(
            static_cast<double>(i) * std::numbers::pi / static_cast<double>(count) - std::numbers::pi / 2);
        // The jump fills two thirds of the time and the drop the last third, which matches the
        // spin running beside them. Sine gives the sideways reach and cosine the height: the node
        // at 0 degrees hops 40 straight up, the one at -90 slides 40 left without rising.
        auto* jump = engine::JumpTo::create(time * 2 / 3, {start.x + 40 * std::sin(angle), start.y},
                                            40 * std::cos(angle), 1);
        auto* drop = engine::MoveTo::create(time / 3, {start.x + 60 * std::sin(angle), start.y - 40});
        node->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::RotateBy::create(time, spin), engine::Sequence::create(jump, drop)),
            removeNode(node)));
    }
}

void nodeShowPartsFallAnimation(const std::vector<engine::Node*>& nodes) {
    const float base = TIME::GAME_OBJECT_DESTROY_ANIMATION;
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::Node* node = nodes[i];
        if (!node)
            continue;
        // Between a quarter and three quarters of the base time, so the parts do not land
        // together.
        const float duration = 0.25f * base + randomUniform(0, 0.5f * base);
        const engine::Vec2 offset(i % 2 == 0 ? 10.0f : -10.0f, -20);
        node->runAction(engine::Sequence::create(
            engine::MoveTo::create(duration, node->getPosition() + offset), removeNode(node)));
    }
}

void nodeShowBoomAnimation(engine::Node* node, float duration) {
    // The boom sprite goes into the node's parent, so the node's own position can be used for it
    // unchanged. Without a parent there is nowhere to show it.
    if (!node || !node->getParent())
        return;
    engine::Sprite* boom = NodeFactory::getInstance()->createSprite(TextureName::nodeBoomFrame1);
    boom->setPosition(node->getPosition());
    node->getParent()->addChild(boom, 300);
    engine::Animation* animation = animationCreateFromTextures(boomFrames(), duration);
    // Without an animation the first frame simply stands for the same duration, and the sprite is
    // still removed afterwards.
    engine::FiniteTimeAction* play =
        animation ? static_cast<engine::FiniteTimeAction*>(engine::Animate::create(animation))
                  : engine::Delay::create(duration);
    boom->runAction(engine::Sequence::create(play, removeNode(boom)));
}

void nodesFly(const std::vector<engine::Node*>& nodes, engine::Vec2 target, float rotation, float duration) {
    for (engine::Node* node : nodes) {
        if (!node)
            continue;
        auto* pulse = engine::Sequence::create(engine::ScaleTo::create(duration / 2, 2),
                                               engine::ScaleTo::create(duration / 2, 1));
        const engine::Vec2 start = node->getPosition();
        const float u1 = randomUnit();
        const float u2 = randomUnit();
        const float u3 = randomUnit();
        const float u4 = randomUnit();
        // Both control points lie in the box between start and target. The first takes the lower
        // of the two random heights and the second the higher: from y 0 to y 100 with draws 0.7
        // and 0.2, they sit at 20 and 70.
        const float yA = start.y + (target.y - start.y) * u1;
        const float yB = start.y + (target.y - start.y) * u2;
        const engine::Vec2 control1(start.x + (target.x - start.x) * u3, std::min(yA, yB));
        const engine::Vec2 control2(start.x + (target.x - start.x) * u4, std::max(yA, yB));
        auto* flight = engine::Sequence::create(
            engine::BezierTo::create(duration, control1, control2, target), removeNode(node));
        std::vector<engine::FiniteTimeAction*> parts = {pulse, flight};
        if (rotation != 0) {
            // The direction is drawn only when there is a rotation, so a call without one uses
            // four random numbers per node instead of five.
            const int direction = engine::Random::uniformInt(1, 2);
            parts.push_back(engine::RotateBy::create(duration, direction == 1 ? -rotation : rotation));
        }
        node->runAction(engine::Spawn::create(parts));
    }
}

// Each move takes half the time of the one before and swings half as far to the other side. With
// count 4, duration 1 and amplitude 8 the offsets are 8, -4 and 2 in 0.5, 0.25 and 0.125 s.
engine::FiniteTimeAction* actionCreateShake(engine::Vec2 position, int count, float amplitude, float duration,
                                            bool vertical) {
    std::vector<engine::FiniteTimeAction*> moves;
    float time = duration;
    float offset = amplitude;
    for (int k = 1; k < count; ++k) {
        time /= 2;
        const engine::Vec2 shift = vertical ? engine::Vec2(0, offset) : engine::Vec2(offset, 0);
        moves.push_back(engine::MoveTo::create(time, position + shift));
        offset *= -0.5f;
    }
    // The return reuses the last halved time, which brings the sum to the full duration: 0.5 +
    // 0.25 + 0.125 + 0.125 = 1. With a count of 1 or less this is the only move and takes all of
    // it.
    moves.push_back(engine::MoveTo::create(time, position));
    return engine::Sequence::create(moves);
}

engine::FiniteTimeAction* actionCreateEqualShake(engine::Vec2 position, int count, float amplitude,
                                                 float duration) {
    // A count below 1 is treated as 1, which avoids dividing by zero and leaves just the move to
    // the position. Count 4 goes up, down, up and then home.
    const int steps = std::max(count, 1);
    const float time = duration / static_cast<float>(steps);
    std::vector<engine::FiniteTimeAction*> moves;
    for (int k = 1; k < steps; ++k) {
        const float dy = k % 2 == 1 ? amplitude : -amplitude;
        moves.push_back(engine::MoveTo::create(time, {position.x, position.y + dy}));
    }
    moves.push_back(engine::MoveTo::create(time, position));
    return engine::Sequence::create(moves);
}

engine::Animation* animationCreateFromTextures(const std::vector<TextureName>& names, float duration) {
    if (names.empty())
        return nullptr;
    std::vector<engine::SpriteFrame*> frames;
    for (TextureName name : names) {
        // The sprite is made only to reach its texture. A name without a texture adds no frame,
        // but the time per frame is still divided by the number of names, so the others do not
        // slow down to fill the gap.
        engine::Texture* texture = NodeFactory::getInstance()->createSprite(name)->getTexture();
        if (texture)
            frames.push_back(engine::SpriteFrame::create(texture));
    }
    return engine::Animation::create(frames, duration / static_cast<float>(names.size()));
}

engine::Node* nodeFindChildByTagRecursive(engine::Node* node, int tag) {
    return node ? node->findChildByTagRecursive(tag) : nullptr;
}
