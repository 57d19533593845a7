/*
 * Composes the character's moves from small actions started together on separate part sprites.
 * Most body moves are relative steps that cancel out, so they can overlap the endless breathing
 * and still add nothing to a part's position or angle. Only shrug checks and sets the busy flag
 * here; for the other moves that is left to the caller. A tag separates breathing from the other
 * actions, so it can be restarted without cutting them off.
 */
#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "game/app/AnimationUtils.h"
#include "game/home/CharacterNode.h"
#include "game/home/CharacterPartLayout.h"

namespace {

constexpr int kBreathTag = 6103;

// half is the time for one direction. A jump of 0.5 s passes 0.25, rising 30 in the first quarter
// second and falling 30 in the next.
engine::Sequence* moveThereAndBack(engine::Vec2 delta, float half) {
    return engine::Sequence::create(engine::MoveBy::create(half, delta),
                                    engine::MoveBy::create(half, -delta));
}

engine::Sequence* rotateThereAndBack(float degrees, float half) {
    return engine::Sequence::create(engine::RotateBy::create(half, degrees),
                                    engine::RotateBy::create(half, -degrees));
}

engine::Action* forever(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second) {
    engine::Action* action = engine::RepeatForever::create(engine::Sequence::create(first, second));
    // The tag goes on the outer repeat, since that is the action the sprite runs and breath later
    // stops.
    action->setTag(kBreathTag);
    return action;
}

const CharacterPart kUpperBody[] = {CharacterPart::HEAD, CharacterPart::BODY, CharacterPart::HAND_LEFT,
                                    CharacterPart::HAND_RIGHT};
const CharacterPart kHands[] = {CharacterPart::HAND_LEFT, CharacterPart::HAND_RIGHT};

}  // namespace

void CharacterNode::runOnPart(CharacterPart part, engine::Action* action) {
    if (engine::Sprite* sprite = getSprite(part))
        sprite->runAction(action);
}

void CharacterNode::breath() {
    // Old breaths must stop first because relative moves add up: two running in step would lift
    // the head by 4 instead of 2.
    for (CharacterPart part :
         {CharacterPart::HEAD, CharacterPart::HAND_LEFT, CharacterPart::HAND_RIGHT, CharacterPart::BODY})
        getSprite(part)->stopAllActionsByTag(kBreathTag);
    runOnPart(CharacterPart::HEAD,
              forever(engine::MoveBy::create(1, {0, 2}), engine::MoveBy::create(1, {0, -2})));
    for (CharacterPart hand : kHands)
        runOnPart(hand, forever(engine::MoveBy::create(1, {0, 1}), engine::MoveBy::create(1, {0, -1})));
    // The body breathes by scale, which squats, jump and bendForward do not touch, so they can run
    // alongside it.
    runOnPart(CharacterPart::BODY, forever(engine::ScaleTo::create(1, 1.1f), engine::ScaleTo::create(1, 1)));
}

void CharacterNode::wink(float d, bool left) {
    // Only the height shrinks; the width stays at 1. With d at 0.5 the eye closes in 0.25 s and
    // opens in 0.25 s.
    runOnPart(left ? CharacterPart::EYE_LEFT : CharacterPart::EYE_RIGHT,
              engine::Sequence::create(engine::ScaleTo::create(d / 2, 1, kVanishedScale),
                                       engine::ScaleTo::create(d / 2, 1, 1)));
}

void CharacterNode::smile(float d) {
    // The three stages add up to d: for 0.5 s they take 0.1, 0.3 and 0.1. The smile ends flattened
    // rather than hidden, so its scale is what puts it away.
    runOnPart(
        CharacterPart::SMILE,
        engine::Sequence::create(engine::ScaleTo::create(0.2f * d, 1, 1), engine::Delay::create(0.6f * d),
                                 engine::ScaleTo::create(0.2f * d, 1, kVanishedScale)));
}

void CharacterNode::laugh(float d) {
    // The start is taken at the call, so the shake is centred where the drop of 3 ends, and the
    // last step returns to this exact point. The vanished scale constant serves as a duration
    // here, adding a drop and a return around the shake.
    const engine::Vec2 start = getSprite(CharacterPart::HEAD)->getPosition();
    const engine::Vec2 lowered = start + engine::Vec2(0, -3);
    runOnPart(CharacterPart::HEAD, engine::Sequence::create(engine::MoveBy::create(kVanishedScale, {0, -3}),
                                                            actionCreateEqualShake(lowered, 7, 3, d),
                                                            engine::MoveTo::create(kVanishedScale, start)));
    smile(d);
    wink(d, true);
    wink(d, false);
}

void CharacterNode::shrug(float d) {
    if (animationInProgress)
        return;
    shrugHand(d, true);
    shrugHand(d, false);
    runOnPart(CharacterPart::HEAD, engine::Sequence::create(engine::RotateTo::create(0.5f * d, -5),
                                                            engine::RotateTo::create(0.5f * d, 0)));
    // Set after the moves start, so a second shrug within d seconds is refused at the top.
    setAnimationInProgressFlag(d);
}

void CharacterNode::shrugHand(float d, bool left) {
    const CharacterPart hand = left ? CharacterPart::HAND_LEFT : CharacterPart::HAND_RIGHT;
    // The shake works on the position and the second action on the angle, so both can run on one
    // hand. The hands turn in opposite directions, 15 degrees each.
    runOnPart(hand, actionCreateShake(getSprite(hand)->getPosition(), 2, 5, d, true));
    runOnPart(hand, engine::Sequence::create(engine::RotateTo::create(0.5f * d, left ? -15 : 15),
                                             engine::RotateTo::create(0.5f * d, 0)));
}

void CharacterNode::showExhaleMouth(float d) {
    engine::Sprite* mouth = getSprite(CharacterPart::TALKING_MOUTH);
    mouth->setVisible(true);
    // Shrunk before the first frame so that the mouth grows from nothing instead of flashing at
    // full size. The normal scale returns only after it is hidden, ready for the next use.
    mouth->setScale(kVanishedScale);
    mouth->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1f * d, 0.5f), engine::Delay::create(0.8f * d),
        engine::ScaleTo::create(0.1f * d, kVanishedScale), engine::CallBack::create([mouth] {
            mouth->setVisible(false);
            mouth->setScale(1);
        })));
}

void CharacterNode::showTalkMouth(float d) {
    engine::Sprite* mouth = getSprite(CharacterPart::TALKING_MOUTH);
    // Seven pulses a second, rounded down: 0.5 s gives 3 pulses of about 0.167 s, which still fill
    // the whole time. Below a seventh of a second there are none, and the early return avoids
    // dividing by zero.
    const int steps = static_cast<int>(7 * d);
    if (steps <= 0) {
        mouth->setVisible(false);
        return;
    }
    mouth->setVisible(true);
    std::vector<engine::FiniteTimeAction*> pulses;
    const float step = d / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i)
        pulses.push_back(i % 2 == 0 ? engine::ScaleTo::create(step, 2, 0.6f)
                                    : engine::ScaleTo::create(step, 1, 1));
    // An instant last step, so the mouth disappears once the pulses are over.
    pulses.push_back(engine::Hide::create());
    mouth->runAction(engine::Sequence::create(pulses));
}

void CharacterNode::squats(float d) {
    // The upper body sinks by 10 while the legs only turn, so the feet are not pulled down with
    // it.
    for (CharacterPart part : kUpperBody) {
        runOnPart(part, moveThereAndBack({0, -10}, d / 2));
        runOnPart(part, rotateThereAndBack(5, d / 2));
    }
    runOnPart(CharacterPart::LEG_LEFT, rotateThereAndBack(5, d / 2));
    runOnPart(CharacterPart::LEG_RIGHT, rotateThereAndBack(5, d / 2));
}

void CharacterNode::jump(float d) {
    // Only top-level parts are moved: their children are carried along and would otherwise rise
    // twice.
    for (CharacterPart part : characterPartTopLevelParts())
        runOnPart(part, moveThereAndBack({0, 30}, d / 2));
    runOnPart(CharacterPart::HEAD, rotateThereAndBack(-5, d / 2));
    for (CharacterPart hand : kHands)
        runOnPart(hand, rotateThereAndBack(-120, d / 2));
    runOnPart(CharacterPart::LEG_LEFT, rotateThereAndBack(-45, d / 2));
    runOnPart(CharacterPart::LEG_RIGHT, rotateThereAndBack(45, d / 2));
}

void CharacterNode::bendForward(float d) {
    runOnPart(CharacterPart::BODY, rotateThereAndBack(45, d / 2));
    runOnPart(CharacterPart::BODY, moveThereAndBack({10, 0}, d / 2));
    // Head and hands shift by 20, twice as far as the body, keeping up with its upper end as it
    // tips by 45 degrees.
    for (CharacterPart part : {CharacterPart::HEAD, CharacterPart::HAND_LEFT, CharacterPart::HAND_RIGHT})
        runOnPart(part, moveThereAndBack({20, 0}, d / 2));
    for (CharacterPart hand : kHands)
        runOnPart(hand, rotateThereAndBack(-90, d / 2));
    runOnPart(CharacterPart::LEG_RIGHT, rotateThereAndBack(90, d / 2));
}
