#include "game/app/LabelUtils.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

void labelEnableGameShadow(engine::Label* label) {
    if (label)
        label->enableShadow(COLOR::TEXT_SHADOW, engine::Size(POS::SHADOW_OFFSET, -POS::SHADOW_OFFSET), 0);
}

engine::Label* labelCreateShadowed(const std::string& text, float size) {
    engine::Label* label = NodeFactory::getInstance()->createLabel(text, size);
    labelEnableGameShadow(label);
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    return label;
}

namespace {

// Lowers the label's font size by half points while its text is larger than it may be.
template <typename TooLarge>
void stepFontSizeDown(engine::Label* label, TooLarge tooLarge) {
    float size = label->getFontSize();
    while (tooLarge(label->getContentSize()) && size > 1) {
        size -= 0.5f;
        label->setFontSize(size);
    }
}

}  // namespace

void labelFitWidth(engine::Label* label, float width) {
    if (!label || width <= 0)
        return;
    const float wide = label->getContentSize().width;
    if (wide <= width)
        return;
    // Text widths follow the size nearly in proportion; half-point steps take up what rounding leaves.
    label->setFontSize(label->getFontSize() * width / wide);
    stepFontSizeDown(label, [width](engine::Size size) { return size.width > width; });
}

void labelFitHeight(engine::Label* label, float height) {
    if (!label || height <= 0)
        return;
    // A smaller size may also take a line less, so the size steps down by half points.
    stepFontSizeDown(label, [height](engine::Size size) { return size.height > height; });
}

engine::Label* lableCreateHomeTitleLabel() {
    engine::Label* label = NodeFactory::getInstance()->createLabel("", 50);
    labelEnableGameShadow(label);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    return label;
}

void labelAnimateChanging(engine::Label* label, const std::vector<std::string>& texts, float duration,
                          float delay) {
    if (!label)
        return;
    std::vector<engine::FiniteTimeAction*> steps = {engine::Delay::create(delay)};
    // The test keeps an empty list from dividing by zero.
    const float step = texts.empty() ? 0 : duration / static_cast<float>(texts.size());
    for (const std::string& text : texts) {
        // The pause comes before its text. With delay 1, duration 3 and three texts, they show at
        // 2, 3 and 4 seconds, and the label keeps its old text until the first.
        steps.push_back(engine::Delay::create(step));
        // The text is copied, as the caller's list may be gone by then. The label is a plain
        // pointer, used by an action that runs on that same label.
        steps.push_back(engine::CallBack::create([label, text] { label->setString(text); }));
    }
    label->runAction(engine::Sequence::create(steps));
}
