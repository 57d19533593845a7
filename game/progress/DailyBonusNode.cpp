/*
 * Builds one calendar cell and fills it in steps. Creation sets the background and two empty
 * labels; setData then writes the amount and swaps in the currency icon, while setDays writes the
 * day number and adds a mark for today or a taken day. animateOwned works on the sprite that
 * setDays stored, so it has an effect only after setDays has found the cell to be today's.
 */
#include "game/progress/DailyBonusNode.h"

#include <algorithm>
#include <string>

#include "engine/actions/ColorActions.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr int kContentZOrder = 1000;
constexpr int kMarkZOrder = 1100;
constexpr float kLabelSize = 14;
const engine::Vec2 kMarkPosition(-POS::SHADOW_OFFSET, POS::SHADOW_OFFSET);

}  // namespace

DailyBonusNode* DailyBonusNode::create() {
    return engine::createInitialized<DailyBonusNode>();
}

bool DailyBonusNode::init() {
    if (!BaseNode::init())
        return false;
    setup();
    return true;
}

void DailyBonusNode::setup() {
    const float n = DAILY_BONUS::NODE_SIZE;
    setBackground(TextureName::dailyBonusNode);
    dayLabel = labelCreateShadowed("", kLabelSize);
    dayLabel->setPosition({-0.35f * n, 0.35f * n});
    addChild(dayLabel, kContentZOrder);
    amountLabel = labelCreateShadowed("", kLabelSize);
    amountLabel->setPosition({0, -0.33f * n});
    addChild(amountLabel, kContentZOrder);
}

void DailyBonusNode::setData(const DailyBonusData& data) {
    amountLabel->setString(std::to_string(data.amount));
    // A repeated call replaces the icon, so the old child has to go before the pointer is
    // overwritten.
    if (icon)
        icon->removeFromParent(true);
    icon = NodeFactory::getInstance()->createSprite(dailyBonusTypeTextureName(data.type));
    const engine::Size size = icon->getContentSize();
    // The smaller ratio keeps the proportions and fits both sides: an icon twice OBJECT_SIZE wide
    // and just as high as it gets min(0.5, 1) = 0.5. An empty size would divide by zero and keeps
    // its scale.
    if (size.width > 0 && size.height > 0)
        icon->setScale(std::min(GAME::OBJECT_SIZE / size.width, GAME::OBJECT_SIZE / size.height));
    icon->setPosition({0, 0.15f * DAILY_BONUS::NODE_SIZE});
    addChild(icon, kContentZOrder);
}

void DailyBonusNode::setDays(int day, int today) {
    // Days are indexed from 0 but shown from 1, so index 0 reads "1".
    dayLabel->setString(std::to_string(day + 1));
    switch (dailyBonusNodeStateFrom(day, today)) {
        case DailyBonusNodeState::today:
            todaySprite = NodeFactory::getInstance()->createSprite(TextureName::dailyBonusNow);
            todaySprite->setPosition(kMarkPosition);
            todaySprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 1.0f))));
            addChild(todaySprite, kMarkZOrder);
            break;
        case DailyBonusNodeState::taken:
            addTakenSprite();
            break;
        case DailyBonusNodeState::toCome:
            break;
    }
}

void DailyBonusNode::addTakenSprite() {
    takenSprite = NodeFactory::getInstance()->createSprite(TextureName::dailyBonusOwned);
    takenSprite->setPosition(kMarkPosition);
    addChild(takenSprite, kMarkZOrder);
}

void DailyBonusNode::animateOwned(float duration) {
    if (takenSprite || !todaySprite)
        return;
    addTakenSprite();
    // The fade starts from the current opacity, so the mark must be made transparent first.
    takenSprite->setOpacity(0);
    takenSprite->runAction(engine::FadeTo::create(duration, 255));
    todaySprite->setVisible(false);
}
