/*
 * Builds one table row whose nodes are created once, in init, and then reused: setLanguage and
 * setSelected change just the text and the tick. The tick's visibility is the sole record of the
 * selection, which isSelected reads back. Both setters need init to have run, because label_ and
 * checkMark_ are null before it.
 */
#include "game/words/LanguageCell.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

LanguageCell* LanguageCell::create() {
    return engine::createInitialized<LanguageCell>();
}

bool LanguageCell::init() {
    if (!TableViewCell::init())
        return false;
    setup();
    return true;
}

void LanguageCell::setup() {
    const engine::Size size = cellSize();
    setContentSize(size);

    content_ = BaseNode::create();
    content_->setPosition({size.width / 2, size.height / 2});
    addChild(content_);

    background_ = NodeFactory::getInstance()->createSprite(TextureName::languageCellPanel);
    background_->setPosition({-POS::SHADOW_OFFSET, 0});
    content_->addChild(background_, kBackgroundZOrder);

    checkMark_ = NodeFactory::getInstance()->createSprite(TextureName::languageCellCheckMark);
    // Offsets count from the middle of the cell, where content_ sits: with a width of 260 the tick
    // is 54.6 to the left.
    checkMark_->setPosition({-0.21f * size.width, 0});
    checkMark_->setVisible(false);
    content_->addChild(checkMark_, 1000);

    label_ = NodeFactory::getInstance()->createLabel("", 18);
    labelEnableGameShadow(label_);
    label_->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    // Anchored at its left edge, so names of different lengths start at the same place.
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition({-0.12f * size.width, 0.05f * size.height});
    label_->setTextColor(engine::Color4B(255, 255, 255, 255));
    content_->addChild(label_, 1000);
}

void LanguageCell::setLanguage(Language language) {
    language_ = language;
    label_->setString(languageName(language));
}

void LanguageCell::setSelected(bool selected) {
    checkMark_->setVisible(selected);
}

bool LanguageCell::isSelected() const {
    return checkMark_->isVisible();
}

void LanguageCell::animateTouch() {
    nodeScaleTwiceAnimation(checkMark_, 0.8f, 0.2f);
}
