#include "game/play/LetterNode.h"

#include <cfloat>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlaySounds.h"
#include "game/words/LettersManager.h"

namespace {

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

bool LetterNode::init() {
    if (!GameNode::init())
        return false;
    setupUI();
    return true;
}

void LetterNode::setupUI() {
    setBackground(TextureName::nodeLetter);
    disappearSprite = engine::RefPtr<engine::Node>(engine::Node::create());
    disappearSprite->setAnchorPoint({0.5f, 0.5f});
    disappearSprite->setContentSize(getContentSize());
    letterLabel = engine::Node::create();
    letterLabel->setAnchorPoint({0.5f, 0.5f});
    letterLabel->setPosition(0.45f * getContentSize().width, 0.5f * getContentSize().height);
    letterLabel->setColor(kLetterColor);
    addChild(letterLabel);
}

void LetterNode::showLetter(const std::string& value) {
    labelText = value;
}

void LetterNode::colourLabel() {
    letterLabel->setColor(selected ? kSelectedLetterColor : kLetterColor);
}

void LetterNode::setLetter(const std::string& value) {
    letter = value;
    showLetter(value);
}

void LetterNode::setSelected(bool value) {
    selected = value;
    colourLabel();
    if (!value)
        return;
    play_sounds::play(SoundType::gameLetterTouch);
    play_effects::nodeScaleTwiceAnimation(this, kSelectScale, kSelectDuration);
}

void LetterNode::hit(int n) {
    GameNode::hit(n);
    selected = false;
    colourLabel();
}

void LetterNode::reset() {
    GameNode::reset();
    selected = false;
    colourLabel();
    letter.clear();
    setScale(1);
}

void LetterNode::showIdleAnimation() {
    if (lockState == 0)
        play_effects::nodeScaleTwiceAnimation(this, kIdleScale, TIME::GAME_OBJECT_IDLE_ANIMATION_DURATION);
}

void LetterNode::showSelectCoveredAnimation() {
    play_sounds::play(SoundType::gameLetterTouchCovered);
    letterLabel->runAction(engine::Sequence::create(
        engine::RotateTo::create(kWobbleStepTime, -30), engine::RotateTo::create(kWobbleStepTime, 15),
        engine::RotateTo::create(kWobbleStepTime, -10), engine::RotateTo::create(kWobbleStepTime, 7.5f),
        engine::RotateTo::create(kWobbleStepTime, 0)));
}

void LetterNode::animateDisappearing() {
    engine::Node* parent = getParent();
    if (parent == nullptr)
        return;
    engine::Node* sprite = disappearSprite.get();
    // A copy still playing from an earlier use starts over.
    sprite->stopAllActions();
    sprite->removeFromParent();
    sprite->setScale(1);
    sprite->setOpacity(255);
    sprite->setPosition(getPosition());
    parent->addChild(sprite);
    auto* scale = engine::Sequence::create(engine::ScaleTo::create(kDisappearGrowTime, kDisappearGrowScale),
                                           engine::ScaleTo::create(kDisappearShrinkTime, FLT_MIN));
    sprite->runAction(
        engine::Sequence::create(engine::Spawn::create(scale, engine::FadeTo::create(kDisappearFadeTime, 0)),
                                 engine::RemoveSelf::create()));
}

void LetterNode::refresh(const std::string& newLetter) {
    const std::string next = newLetter.empty() ? LettersManager::getInstance()->getLetter() : newLetter;
    runAction(engine::Sequence::create(engine::RotateBy::create(kFlipHalfTime, 180),
                                       engine::CallBack::create([this, next] { setLetter(next); }),
                                       engine::RotateBy::create(kFlipHalfTime, 180)));
}
