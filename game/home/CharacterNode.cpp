/*
 * Builds a figure from nested part sprites, hangs worn items on those parts as further child
 * sprites, and keeps a speech bubble and a health point node beside them. Construction fills a map
 * from part to sprite, and the later pose, equipment and head changes look their sprites up there.
 * Entering the stage restores the resting pose, then dresses the figure from the equipment
 * manager, then starts the breathing. A second map from item to its drawn sprites decides what is
 * taken off and which of two heads shows. One busy flag, cleared by a single tagged action, covers
 * the reactions.
 */
#include "game/home/CharacterNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/home/CharacterPartLayout.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/EquipmentType.h"
#include "game/progress/ExercisesManager.h"

namespace {
// The copy of a part's own picture lies between the two item layers: an item at 1490 is hidden
// behind the copy, one at 1510 covers it.
constexpr int kHandCopyZOrder = 1500;
constexpr int kItemAboveZOrder = 1510;
constexpr int kItemBelowZOrder = 1490;
constexpr int kSayNodeZOrder = 2000;
constexpr int kHealthPointZOrder = 1990;
constexpr float kSayFontSize = 14;
// From each side of the bubble's picture, where the text wraps: past the outline, 4 points in, by the border
// offset and by as much as the font's slanted capitals lean out past their width at the top.
constexpr float kSayTextSideInset = 4 + POS::BORDER_OFFSET + 3;
// Baselines far enough apart that the accents and umlauts over capitals clear the line above.
constexpr float kSayLineHeight = 19;
constexpr int kBusyClearTag = 6104;
}  // namespace

CharacterNode* CharacterNode::create() {
    return engine::createInitialized<CharacterNode>();
}

CharacterNode::~CharacterNode() {
    // The registered callback captures this, so it must not outlive the node.
    ExercisesManager::removeLevelCallback(this);
}

bool CharacterNode::init() {
    if (!BaseNode::init())
        return false;
    setupUI();
    return true;
}

void CharacterNode::setupUI() {
    setContentSize({WIDTH, HEIGHT});
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener.get(), this);
    // The parts come first because the health point node is attached to the head sprite.
    createCharacter();
    createSayNode();
    createHealthPointNode();
}

void CharacterNode::createCharacter() {
    for (CharacterPart part : characterPartTopLevelParts())
        createCharacterPart(part, this);
}

void CharacterNode::createCharacterPart(CharacterPart part, engine::Node* parent) {
    engine::Sprite* sprite = NodeFactory::getInstance()->createSprite(characterPartTextureName(part));
    sprite->setTag(static_cast<int>(part));
    parent->addChild(sprite, characterPartPositionZ(part));
    parts[part] = sprite;
    // A child with a positive z order is drawn over its parent, so a part that must cover its own
    // children repeats its picture as a centred child above them.
    if (characterPartAboveChildren(part)) {
        engine::Sprite* copy = NodeFactory::getInstance()->createSprite(characterPartTextureName(part));
        const engine::Size size = sprite->getContentSize();
        copy->setPosition(size.width / 2, size.height / 2);
        sprite->addChild(copy, kHandCopyZOrder);
    }
    // Children are nested in the part's sprite, not in the character, so they follow its movement
    // and scaling.
    for (CharacterPart child : characterPartChildren(part))
        createCharacterPart(child, sprite);
}

void CharacterNode::createSayNode() {
    sayNode = BaseNode::create();
    sayNode->setBackground(TextureName::characterSayBubble);
    // The size is that of the background picture, so the background has to be set before it is
    // read.
    const engine::Size bubble = sayNode->getBackgroundSpriteSize();
    sayLabel = NodeFactory::getInstance()->createLabel("", kSayFontSize);
    sayLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    sayLabel->setDimensions(bubble.width - 2 * kSayTextSideInset, bubble.height - 22);
    sayLabel->setLineHeight(kSayLineHeight);
    sayLabel->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    sayLabel->setAnchorPoint({0.5f, 0.5f});
    sayLabel->setPosition(0, 6);
    sayNode->addChild(sayLabel);
    sayNode->setPosition(WIDTH, HEIGHT + bubble.height / 3);
    sayNode->setVisible(false);
    addChild(sayNode, kSayNodeZOrder);
}

void CharacterNode::createHealthPointNode() {
    engine::Sprite* head = getSprite(CharacterPart::HEAD);
    healthPointNode = HealthPointNode::create();
    const engine::Size headSize = head->getContentSize();
    healthPointNode->setPosition(0.6f * headSize.width, headSize.height);
    healthPointNode->setVisible(false);
    head->addChild(healthPointNode, kHealthPointZOrder);
}

void CharacterNode::onEnter() {
    BaseNode::onEnter();
    // The pose reset also sets each part's visibility from the layout, so dressing must follow it
    // to have the last word on which head shows.
    reset();
    refreshEquipment();
    breath();
}

void CharacterNode::onExitTransitionDidStart() {
    BaseNode::onExitTransitionDidStart();
    skipAllActions();
}

void CharacterNode::skipAllActions() {
    sayNode->stopAllActions();
    sayLabel->stopAllActions();
    sayNode->setVisible(false);
    // Without this stop, a clear still pending from the skipped animation could end the busy time
    // of a later one.
    stopActionByTag(kBusyClearTag);
    animationInProgress = false;
}

void CharacterNode::setTouchActionType(CharacterTouchActionType type) {
    touchActionType = type;
    if (type != CharacterTouchActionType::EXERCISES) {
        ExercisesManager::removeLevelCallback(this);
        return;
    }
    ExercisesManager* exercises = ExercisesManager::getInstance();
    exercises->setLevelCallback(this, [this](int level) { showExercisesLevel(level); });
    // The refresh comes after the registration so that the level it reports reaches this
    // character.
    exercises->refresh();
}

void CharacterNode::setAnimationInProgressFlag(float d) {
    const double now = engine::Director::getInstance()->getTotalTime();
    // With a clear due at 15, a call at 12 for 2 seconds ends at 14 and changes nothing; one for 4
    // seconds moves the clear to 16.
    if (animationInProgress && busyUntil >= now + d)
        return;
    animationInProgress = true;
    busyUntil = now + d;
    // The old clear has to go, or it would free the flag at its earlier time.
    stopActionByTag(kBusyClearTag);
    engine::Action* clear = engine::Sequence::create(
        engine::Delay::create(d), engine::CallBack::create([this] { animationInProgress = false; }));
    clear->setTag(kBusyClearTag);
    runAction(clear);
}

engine::Sprite* CharacterNode::getSprite(CharacterPart part) const {
    const auto found = parts.find(part);
    return found == parts.end() ? nullptr : found->second;
}

void CharacterNode::reset() {
    for (const auto& [part, sprite] : parts) {
        sprite->setAnchorPoint(characterPartAnchorPoint(part));
        const engine::Size parentSize = sprite->getParent()->getContentSize();
        const engine::Vec2 pos = characterPartPos(part);
        // Layout positions are fractions of the parent's size: x 0.5 on a top-level part gives 75
        // of the 150 width, while on a nested part it means the middle of the parent sprite.
        sprite->setPosition(pos.x * parentSize.width, pos.y * parentSize.height);
        sprite->setVisible(characterPartVisible(part));
        sprite->setScale(characterPartScale(part).first);
    }
}

void CharacterNode::refreshEquipment() {
    for (const auto& [item, sprites] : equipmentSprites)
        removeEquipmentSprites(sprites);
    equipmentSprites.clear();
    for (EquipmentItem item : EquipmentManager::getInstance()->getEquippedItems())
        addEquipmentItem(item);
    showHeadBold(anyItemRequiresHeadBold());
}

void CharacterNode::addEquipmentItem(EquipmentItem item) {
    // The entry is overwritten below, which would leave the old sprites on the parts with nothing
    // left to find them by.
    if (const auto drawn = equipmentSprites.find(item); drawn != equipmentSprites.end())
        removeEquipmentSprites(drawn->second);
    std::vector<engine::Sprite*> sprites;
    for (CharacterPart part : equipmentTypeCharacterParts(equipmentItemEquipmentType(item))) {
        engine::Sprite* partSprite = getSprite(part);
        if (partSprite == nullptr)
            continue;
        engine::Sprite* sprite = NodeFactory::getInstance()->createSprite(equipmentItemTextureName(item));
        const engine::Size size = partSprite->getContentSize();
        const engine::Vec2 pos = equipmentItemPos(item);
        sprite->setPosition(pos.x * size.width, pos.y * size.height);
        partSprite->addChild(sprite, equipmentItemIsAbove(item) ? kItemAboveZOrder : kItemBelowZOrder);
        sprites.push_back(sprite);
    }
    // An item that found no part still gets an entry with an empty list, so it counts as worn in
    // the slot and head checks.
    equipmentSprites[item] = std::move(sprites);
}

void CharacterNode::useEquipmentItem(EquipmentItem item) {
    // The head is left alone here because it is settled once below, when the new item is in the
    // map.
    takeOffEquipmentTypeForItem(item, true);
    addEquipmentItem(item);
    showCorrectHead();
}

void CharacterNode::takeOffEquipmentTypeForItem(EquipmentItem item, bool keepHead) {
    const EquipmentType type = equipmentItemEquipmentType(item);
    for (auto entry = equipmentSprites.begin(); entry != equipmentSprites.end(); ++entry) {
        if (equipmentItemEquipmentType(entry->first) == type) {
            removeEquipmentSprites(entry->second);
            equipmentSprites.erase(entry);
            // Erasing invalidates the iterator, so the loop must end here; at most one item is
            // taken off per call.
            break;
        }
    }
    if (!keepHead)
        showCorrectHead();
}

void CharacterNode::takeOffAllEquipment(bool keepHead) {
    for (const auto& [item, sprites] : equipmentSprites)
        removeEquipmentSprites(sprites);
    equipmentSprites.clear();
    if (!keepHead)
        showHeadBold(false);
}

void CharacterNode::showHeadBold(bool bold) {
    getSprite(CharacterPart::HEAD_BOLD)->setVisible(bold);
    getSprite(CharacterPart::HEAD_DRESSED)->setVisible(!bold);
}

void CharacterNode::showCorrectHead() {
    showHeadBold(anyItemRequiresHeadBold());
}

engine::Vec2 CharacterNode::getHealthPointNodeWordPos() const {
    // The node's position is in the head's coordinates, so the head does the conversion.
    return getSprite(CharacterPart::HEAD)->convertToWorldSpace(healthPointNode->getPosition());
}

void CharacterNode::removeEquipmentSprites(const std::vector<engine::Sprite*>& sprites) {
    for (engine::Sprite* sprite : sprites)
        sprite->removeFromParent(true);
}

bool CharacterNode::anyItemRequiresHeadBold() const {
    for (const auto& [item, sprites] : equipmentSprites) {
        if (equipmentItemRequireHeadBold(item))
            return true;
    }
    // With nothing worn the answer is false, which shows the dressed head.
    return false;
}
