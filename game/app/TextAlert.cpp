/*
 * Builds an alert around one wrapped label. init creates the label, setTitleAndText fills it and
 * derives the alert's height from it, and updatePositions places it. leftAligned is read in both
 * later steps, so it has to be set before the text.
 */
#include "game/app/TextAlert.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"

TextAlert* TextAlert::create() {
    return engine::createInitialized<TextAlert>();
}

bool TextAlert::init() {
    if (!BaseAlert::init())
        return false;
    textLabel_ = labelCreateShadowed("", 14);
    textLabel_->setWidth(SIZE::ALERT_WIDTH - 14);
    addChild(textLabel_, 1000);
    showOkButton(false);
    setupLocalization();
    return true;
}

void TextAlert::setTitleAndText(const std::string& title, const std::string& text) {
    // The title and the text go in first because the height below is measured from both.
    setTitle(title);
    textLabel_->setString(text);
    if (leftAligned) {
        textLabel_->setHorizontalAlignment(engine::TextHAlignment::Left);
        // With the anchor on the left edge, the x of 7 in updatePositions is where the text
        // begins; the label is 14 narrower than the alert, which leaves 7 on either side.
        textLabel_->setAnchorPoint({0, 0.5f});
    }
    setContentSize({SIZE::ALERT_WIDTH,
                    titleHeight() + 10 + textLabel_->getContentSize().height + 10 + GAME::OBJECT_SIZE / 2});
}

void TextAlert::updatePositions() {
    BaseAlert::updatePositions();
    if (!textLabel_)
        return;
    const engine::Size size = getContentSize();
    const engine::Vec2 position = leftAligned
                                      ? engine::Vec2(7, size.height / 2)
                                      : engine::Vec2(size.width / 2 - POS::SHADOW_OFFSET, size.height / 2);
    textLabel_->setPosition(position);
    highlightPos(position);
}
