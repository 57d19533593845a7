/*
 * Builds the small display nodes of the game: a stepping progress bar, a two-digit counter, a
 * speech bubble and a health bar. Each composite creates its children once in init and keeps plain
 * pointers to them, so its setters rely on init having run. The counter passes its value down to
 * one node per digit, and the health bar drives the progress bar with a percentage. The bubble
 * works in two stages: its text decides its size, and then the size, the parent and the safe area
 * decide its position, which is worked out again when the text changes or the bubble enters the
 * scene.
 */
#include "game/app/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SafeAreaPlacement.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"

CroppedSprite* CroppedSprite::create() {
    return engine::createInitialized<CroppedSprite>();
}

// A null sprite, or one without a frame, leaves the current picture in place.
void CroppedSprite::setSprite(engine::Sprite* sprite) {
    if (sprite && sprite->getSpriteFrame())
        setSpriteFrame(sprite->getSpriteFrame());
}

void CroppedSprite::setPercentAnimated(float target, float duration) {
    const float current = getPercent();
    // The fraction is cut off, so the count ends a whole number of percent from its start: 40 to
    // 42.5 takes 2 steps and stops at 42.
    const int steps = static_cast<int>(std::abs(target - current));
    if (steps == 0)
        return;
    // Ends a count still under way, which would otherwise go on writing its own percentages
    // between the new ones. Other actions run on the bar end too.
    stopAllActions();
    const float direction = target > current ? 1.0f : -1.0f;
    std::vector<engine::FiniteTimeAction*> sequence;
    for (int k = 1; k <= steps; ++k) {
        sequence.push_back(engine::Delay::create(duration / static_cast<float>(steps)));
        // Worked out from the starting percent, not from the bar's percent at that moment; the
        // early return above keeps the division by steps away from zero.
        const float percent = current + direction * static_cast<float>(k);
        sequence.push_back(engine::CallBack::create([this, percent] { setPercent(percent); }));
    }
    runAction(engine::Sequence::create(sequence));
}

DigitCounterNode* DigitCounterNode::create() {
    return engine::createInitialized<DigitCounterNode>();
}

bool DigitCounterNode::init() {
    if (!BaseNode::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    NodeFactory* factory = NodeFactory::getInstance();
    panelSprite_ = factory->createSprite(TextureName::digitCounterPanel);
    addChild(panelSprite_, 1000);
    valueLabel_ = factory->createLabel("", 22);
    // White has to match the initial danger_ of false, because setDanger skips the colour when the
    // flag does not change.
    valueLabel_->setTextColor(engine::Color4B(255, 255, 255, 255));
    addChild(valueLabel_, 1010);
    lineSprite_ = factory->createSprite(TextureName::digitCounterLine);
    addChild(lineSprite_, 1020);
    return true;
}

void DigitCounterNode::setValue(const std::string& text) {
    valueLabel_->setString(text);
}

void DigitCounterNode::setDanger(bool danger) {
    if (danger == danger_)
        return;
    danger_ = danger;
    valueLabel_->setTextColor(danger ? engine::Color4B(255, 0, 0, 255) : engine::Color4B(255, 255, 255, 255));
}

CounterNode* CounterNode::create() {
    return engine::createInitialized<CounterNode>();
}

bool CounterNode::init() {
    if (!BaseNode::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    // Left digit first: setValue pairs digits with characters by index, and getPanelsWidth takes
    // the front as the leftmost.
    for (float x : {-13.5f, 13.5f}) {
        DigitCounterNode* digit = DigitCounterNode::create();
        digit->setPosition(x, 0);
        addChild(digit, 1000);
        digits_.push_back(digit);
    }
    return true;
}

float CounterNode::getPanelsWidth() const {
    // The distance between the outer centres, 27 as placed by init, plus half a panel on either
    // side.
    return digits_.back()->getPositionX() - digits_.front()->getPositionX() +
           digits_.front()->getPanelSprite()->getContentSize().width;
}

void CounterNode::setValue(int value) {
    // Two digits hold "-9" to "99".
    const int shown = std::clamp(value, -9, 99);
    // Zero padding gives one character per digit: 7 becomes "07", and -12, clamped to -9, becomes
    // "-9".
    const std::vector<std::string> characters = stringSplitOnSymbols(formatText("%02d", {shown}));
    for (size_t i = 0; i < digits_.size() && i < characters.size(); ++i) {
        digits_[i]->setValue(characters[i]);
        digits_[i]->setDanger(value < 6);
    }
}

InfoBubbleNode* InfoBubbleNode::create() {
    return engine::createInitialized<InfoBubbleNode>();
}

bool InfoBubbleNode::init() {
    if (!BaseNode::init())
        return false;
    arrowSprite_ = NodeFactory::getInstance()->createSprite(TextureName::infoBubbleArrow);
    addChild(arrowSprite_, 0);
    textLabel_ = NodeFactory::getInstance()->createLabel("", 12);
    textLabel_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    textLabel_->setAnchorPoint({0.5f, 0.5f});
    textLabel_->setTextColor(engine::Color4B(20, 116, 213, 255));
    addChild(textLabel_, 0);
    layout();
    return true;
}

void InfoBubbleNode::setText(const std::string& text) {
    textLabel_->setString(text);
    layout();
    // Comes after layout because the position depends on the new size_; without a parent it does
    // nothing.
    place();
}

void InfoBubbleNode::layout() {
    // The picture's white face lies 1 point inside its left and top edges and 3 inside the others (its
    // shadow); the text keeps kPadding around it on that face.
    constexpr float kPadding = 5;
    constexpr float kFaceInset = 4;
    constexpr float kCornerBorder = 12;
    const engine::Size picture =
        NodeFactory::getInstance()->createSprite(TextureName::infoBubble)->getContentSize();
    const float widest = 0.9f * picture.width;
    // Lifts the wrap width of the previous text, so that the new one is measured on its natural
    // width and wrapped only when wider than 90% of the picture.
    textLabel_->setDimensions(0, 0);
    if (textLabel_->getContentSize().width > widest)
        textLabel_->setDimensions(widest, 0);
    const engine::Size text = textLabel_->getContentSize();
    // A text of 100 by 20 gives 114 by 34. The lower bound of 24 leaves room for the two 12-point
    // corner borders.
    size_ = engine::Size(std::max(text.width + 2 * kPadding + kFaceInset, 2 * kCornerBorder),
                         std::max(text.height + 2 * kPadding + kFaceInset, 2 * kCornerBorder));
    // The background is made for one size, so each layout replaces it; the old one has to leave
    // first or it would stay behind as a child.
    if (background_)
        background_->removeFromParent(true);
    background_ =
        NodeFactory::getInstance()->createStretchedSprite(TextureName::infoBubble, size_, kCornerBorder);
    addChild(background_, kBackgroundZOrder);
    // With insets of 1 and 3 the face's centre lies 1 point left of and above the picture's
    // centre, and the text moves there.
    const float faceShift = kFaceInset / 2 - 1;
    textLabel_->setPosition(-faceShift, faceShift);
    arrowSprite_->setPosition(0, POS::SHADOW_OFFSET / 2 - size_.height / 2);
}

void InfoBubbleNode::addToNode(engine::Node* node) {
    if (!node)
        return;
    node->addChild(this, 0);
    place();
}

void InfoBubbleNode::place() {
    engine::Node* parent = getParent();
    if (!parent)
        return;
    const engine::Size size = parent->getContentSize();
    // Starts again from the parent's top centre, as the arrow does below, so repeated calls don't
    // add up their shifts.
    setPosition(size.width / 2, size.height + size_.height * 0.3f);
    arrowSprite_->setPositionX(0);
    if (!isRunning())
        return;
    const engine::Vec2 world = parent->convertToWorldSpace(getPosition());
    const float x = bubbleCentreXInSafeArea(world.x, size_.width, BaseScene::safeArea);
    // If the bubble's centre is at 30 and has to be at 50, dx is 20: the bubble moves 20 right and
    // the arrow 20 left within it, still pointing at 30.
    const float dx = x - world.x;
    setPositionX(getPositionX() + dx);
    arrowSprite_->setPositionX(-dx);
}

void InfoBubbleNode::onEnter() {
    BaseNode::onEnter();
    // Repeats the placement on entry, since place leaves out the safe area while the node isn't
    // running.
    place();
}

HealthPointNode* HealthPointNode::create() {
    return engine::createInitialized<HealthPointNode>();
}

bool HealthPointNode::init() {
    if (!engine::Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    NodeFactory* factory = NodeFactory::getInstance();
    frameSprite_ = factory->createSprite(TextureName::healthPointEmpty);
    addChild(frameSprite_, 990);
    bar_ = CroppedSprite::create();
    bar_->setSprite(factory->createSprite(TextureName::healthPointFull));
    bar_->setAnchorPoint({0.5f, 0.5f});
    addChild(bar_, 1000);
    return true;
}

void HealthPointNode::setHealth(float value) {
    // The bar counts in percent, so 0.35 becomes 35.
    bar_->setPercent(value * 100);
}

engine::Size HealthPointNode::getTexturesSize() const {
    return bar_->getContentSize();
}
