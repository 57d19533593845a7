/*
 * Shows one letter tile and keeps its label in step with two pieces of state, the letter and the
 * selection. Letters go in through setLetter(), and each change of selected is followed by
 * colourLabel(). reset() clears the tile for another use, after which it needs a new setLetter().
 * The disappearing effect plays on a separate sprite placed in the parent, so it does not depend
 * on what happens to the tile meanwhile.
 */
#include "game/play/LetterNode.h"

#include <cfloat>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/LetterCase.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/words/LettersManager.h"

namespace {

constexpr float kLetterFontSize = 22;
constexpr float kSelectScale = 1.3f;
constexpr float kSelectDuration = 0.2f;
constexpr float kIdleScale = 1.1f;
constexpr float kFlipHalfTime = 0.1f;
constexpr float kWobbleStepTime = 0.1f;
constexpr float kDisappearGrowScale = 1.2f;
constexpr float kDisappearGrowTime = 0.066f;
constexpr float kDisappearShrinkTime = 0.134f;
constexpr float kDisappearFadeTime = 0.2f;

const engine::Color3B kLetterColor{0, 0, 0};
const engine::Color3B kSelectedLetterColor{255, 0, 0};

}  // namespace

LetterNode* LetterNode::create() {
    return engine::createInitialized<LetterNode>();
}

LetterNode* LetterNode::clone() const {
    LetterNode* copy = create();
    // Only the letter is carried over; selection and position are not.
    if (copy != nullptr)
        copy->setLetter(letter);
    return copy;
}

bool LetterNode::init() {
    if (!GameNode::init())
        return false;
    setupUI();
    return true;
}

void LetterNode::setupUI() {
    setBackground(TextureName::nodeLetter);
    // Held by a counted reference because it has no parent between two effects, and so nothing
    // else would keep it alive.
    disappearSprite =
        engine::RefPtr<engine::Sprite>(NodeFactory::getInstance()->createSprite(TextureName::nodeLetter));
    letterLabel = NodeFactory::getInstance()->createLabel("", kLetterFontSize);
    letterLabel->setPosition(0.45f * getContentSize().width, 0.5f * getContentSize().height);
    letterLabel->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    letterLabel->setColor(kLetterColor);
    addChild(letterLabel);
}

void LetterNode::showLetter(const std::string& value) {
    // Tiles show capitals, whatever case the dictionary stores; the letter itself is kept as it is.
    letterLabel->setString(engine::capitalLetters(value));
}

void LetterNode::colourLabel() {
    // Reads selected, so the flag must be set before the call.
    letterLabel->setColor(selected ? kSelectedLetterColor : kLetterColor);
}

void LetterNode::setLetter(const std::string& value) {
    // Keeps the case as given: for "a" the tile shows "A" while letter stays "a".
    letter = value;
    showLetter(value);
}

void LetterNode::setSelected(bool value) {
    selected = value;
    colourLabel();
    // Deselecting only restores the colour; the sound and the pulse belong to selecting.
    if (!value)
        return;
    SoundManager::getInstance()->playSound(SoundType::gameLetterTouch);
    nodeScaleTwiceAnimation(this, kSelectScale, kSelectDuration);
}

void LetterNode::hit(int n) {
    GameNode::hit(n);
    // A hit also ends the selection, so the tile does not stay red.
    selected = false;
    colourLabel();
}

void LetterNode::reset() {
    GameNode::reset();
    selected = false;
    colourLabel();
    letter.clear();
    // Undoes a scale left behind by an animation that was cut short.
    setScale(1);
}

void LetterNode::showIdleAnimation() {
    // A tile whose lockState is not 0 stays still.
    if (lockState == 0)
        nodeScaleTwiceAnimation(this, kIdleScale, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION);
}

void LetterNode::showSelectCoveredAnimation() {
    SoundManager::getInstance()->playSound(SoundType::gameLetterTouchCovered);
    // Only the label swings, not the tile. The angles are absolute and get smaller, and the last
    // one is 0, so the letter stands upright again after 0.5 s.
    letterLabel->runAction(engine::Sequence::create(
        engine::RotateTo::create(kWobbleStepTime, -30), engine::RotateTo::create(kWobbleStepTime, 15),
        engine::RotateTo::create(kWobbleStepTime, -10), engine::RotateTo::create(kWobbleStepTime, 7.5f),
        engine::RotateTo::create(kWobbleStepTime, 0)));
}

void LetterNode::animateDisappearing() {
    engine::Node* parent = getParent();
    // The effect needs the parent to hold its sprite, so a tile outside the scene tree skips it.
    if (parent == nullptr)
        return;
    engine::Sprite* sprite = disappearSprite.get();
    // A copy still playing from an earlier use starts over.
    sprite->stopAllActions();
    // A node can have only one parent, so the sprite must leave the old one before addChild(). The
    // counted reference keeps it alive in between.
    sprite->removeFromParent();
    // An earlier run ends tiny and fully transparent, so scale and opacity must be restored or the
    // sprite would stay invisible.
    sprite->setScale(1);
    sprite->setOpacity(255);
    sprite->setPosition(getPosition());
    parent->addChild(sprite);
    // Growing takes 0.066 s and shrinking 0.134 s, together the 0.2 s of the fade. Change the
    // three times together, so that both parts end at once before the sprite removes itself.
    auto* scale = engine::Sequence::create(engine::ScaleTo::create(kDisappearGrowTime, kDisappearGrowScale),
                                           engine::ScaleTo::create(kDisappearShrinkTime, FLT_MIN));
    sprite->runAction(
        engine::Sequence::create(engine::Spawn::create(scale, engine::FadeTo::create(kDisappearFadeTime, 0)),
                                 engine::RemoveSelf::create()));
}

void LetterNode::refresh(const std::string& newLetter) {
    // The letter is chosen now, not at mid-turn; an empty argument asks LettersManager for one.
    const std::string next = newLetter.empty() ? LettersManager::getInstance()->getLetter() : newLetter;
    // The letter changes after the first half turn, so for 0.1 s the tile still holds the old one.
    // The two turns of 180 degrees add up to a full circle and leave the rotation as it was.
    runAction(engine::Sequence::create(engine::RotateBy::create(kFlipHalfTime, 180),
                                       engine::CallBack::create([this, next] { setLetter(next); }),
                                       engine::RotateBy::create(kFlipHalfTime, 180)));
}
