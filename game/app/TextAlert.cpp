#include "game/app/TextAlert.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"

namespace {
// Where left-aligned lines start. The page's opening is centred on its middle less the shadow offset, as
// centred text is, so lines wrap to end as far in on the right, with room for their shadow and for the lean
// of the game font, whose letters reach past their advance at the top.
constexpr float kLeftAlignedTextX = 7;
constexpr float kLetterLean = 2;
constexpr float kLeftAlignedTextWidth =
    2 * (SIZE::ALERT_WIDTH / 2 - POS::SHADOW_OFFSET - kLeftAlignedTextX) - POS::SHADOW_OFFSET - kLetterLean;
}  // namespace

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
    setTitle(title);
    textLabel_->setString(text);
    if (leftAligned) {
        textLabel_->setHorizontalAlignment(engine::TextHAlignment::Left);
        textLabel_->setAnchorPoint({0, 0.5f});
        textLabel_->setWidth(kLeftAlignedTextWidth);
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
                                      ? engine::Vec2(kLeftAlignedTextX, size.height / 2)
                                      : engine::Vec2(size.width / 2 - POS::SHADOW_OFFSET, size.height / 2);
    textLabel_->setPosition(position);
    highlightPos(position);
}
