/*
 * Fills a tip with the texts of an item and its set and lays them out from the top down. init
 * makes the four labels once, empty; setItem gives them text, replaces the button and then sizes
 * the tip, so it must run before the tip's size is used. It may be called again to show another
 * item.
 */
#include "game/home/SetTipNode.h"

#include <string>

#include "engine/base/Create.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/progress/EquipmentSet.h"
#include "game/progress/SetBonus.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr int kLabelZOrder = 1000;
constexpr float kButtonTitleSize = 14;
// The button's row: a margin above and below its 17-point half.
constexpr float kButtonRow = 2 * POS::BORDER_OFFSET + 17;

// The width is fixed here, so a longer text makes the label taller, and setItem reads that height
// back for the layout.
engine::Label* makeLabel(float size, engine::TextHAlignment alignment, engine::Color4B colour) {
    engine::Label* label = NodeFactory::getInstance()->createLabel("", size);
    labelEnableGameShadow(label);
    label->setWidth(SIZE::TIP_WIDTH - 14);
    label->setAlignment(alignment, engine::TextVAlignment::Center);
    label->setTextColor(colour);
    return label;
}

}  // namespace

SetTipNode* SetTipNode::create() {
    return engine::createInitialized<SetTipNode>();
}

bool SetTipNode::init() {
    if (!BaseTipNode::init())
        return false;
    closeOnAnyTouch = true;
    itemNameLabel_ = makeLabel(16, engine::TextHAlignment::Center, {255, 255, 255, 255});
    setNameLabel_ = makeLabel(16, engine::TextHAlignment::Center, {0, 255, 0, 255});
    setItemsLabel_ = makeLabel(12, engine::TextHAlignment::Left, {255, 255, 255, 255});
    setBonusesLabel_ = makeLabel(12, engine::TextHAlignment::Left, {255, 255, 0, 255});
    for (engine::Label* label : {itemNameLabel_, setNameLabel_, setItemsLabel_, setBonusesLabel_})
        addChild(label, kLabelZOrder);
    return true;
}

void SetTipNode::setItem(EquipmentItem item, ButtonCallback callback, bool putOn) {
    const float u = POS::BORDER_OFFSET;
    itemNameLabel_->setString(equipmentItemName(item));
    const EquipmentSet set = equipmentSetForItem(item);
    setNameLabel_->setString(equipmentSetName(set));
    std::string items;
    for (EquipmentItem member : equipmentSetItems(set))
        items += "- " + equipmentItemName(member) + "\n";
    setItemsLabel_->setString(items);
    std::string bonuses;
    for (const SetBonus& bonus : equipmentSetBonuses(set))
        bonuses += bonus.description() + "\n";
    setBonusesLabel_->setString(bonuses);

    float buttonRow = 0;
    // The button of an earlier call goes first, and both members are cleared so that a call
    // without a callback leaves neither behind.
    if (button_)
        button_->removeFromParent(true);
    button_ = nullptr;
    callback_ = nullptr;
    if (callback) {
        callback_ = std::move(callback);
        button_ = NodeFactory::getInstance()->createBaseButton(TextureName::buttonBuy);
        button_->addClickEventListener([this](engine::Ref*) {
            if (callback_)
                callback_(this);
        });
        button_->setRaisedTitle(
            LanguageManager::getString(putOn ? "EQUIPMENT_PUT_ON_BUTTON" : "EQUIPMENT_TAKE_OFF_BUTTON"),
            kButtonTitleSize);
        addChild(button_);
        buttonRow = kButtonRow;
    }

    const float h1 = itemNameLabel_->getContentSize().height;
    const float h2 = setNameLabel_->getContentSize().height;
    const float h3 = setItemsLabel_->getContentSize().height;
    const float h4 = setBonusesLabel_->getContentSize().height;
    // Five margins: one above each of the four texts and one below the last. With u = 5 and
    // heights 20, 20, 72 and 36 this gives 173, or 200 with a button row of 27.
    layoutHeight_ = buttonRow + h1 + h2 + h3 + h4 + 5 * u;
    setContentSize({SIZE::TIP_WIDTH, layoutHeight_});

    const float x = SIZE::TIP_WIDTH / 2 - POS::SHADOW_OFFSET;
    // Each y is a label's centre, measured up from the bottom. In the example without a button
    // they are 158, 133, 82 and 23, so the last text ends 5 above the bottom edge.
    const float y1 = layoutHeight_ - u - h1 / 2;
    const float y2 = y1 - h1 / 2 - u - h2 / 2;
    const float y3 = y2 - h2 / 2 - u - h3 / 2;
    const float y4 = y3 - h3 / 2 - u - h4 / 2;
    itemNameLabel_->setPosition(x, y1);
    setNameLabel_->setPosition(x, y2);
    setItemsLabel_->setPosition(x, y3);
    setBonusesLabel_->setPosition(x, y4);
    // With the button the texts stand 27 higher, so y4 is 50 and the button's centre is 50 - 18 -
    // 5 - 8.5 = 18.5.
    if (button_)
        button_->setPosition(x, y4 - h4 / 2 - u - 8.5f);
}
