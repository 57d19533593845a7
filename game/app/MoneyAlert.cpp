/*
 * Adds a money panel to an alert, sliding in from the left once the alert has arrived and out
 * again when it closes. The panel is a child of the modal layer, not of the alert, so it does not
 * move with the alert and has to be removed separately. With moneyType none no panel is made.
 */
#include "game/app/MoneyAlert.h"

#include "engine/actions/TransformActions.h"
#include "game/app/BaseScene.h"
#include "game/app/Constants.h"
#include "game/app/ModalNode.h"
#include "game/app/MoneyNode.h"
#include "game/app/SoundManager.h"

void MoneyAlert::close() {
    // A close asked for while the alert moves is ignored; the panel stays with it.
    const bool moving = getInProgress();
    BaseAlert::close();
    if (moving || moneyType == MoneyType::none || !moneyNode_)
        return;
    SoundManager::getInstance()->playSound(SoundType::moneyNodeMove);
    moneyNode_->runAction(engine::MoveTo::create(TIME::CONTROL_APPEAR_DURATION, moneyNode_->hiddenPosition));
}

void MoneyAlert::animationFinished(bool appeared) {
    BaseAlert::animationFinished(appeared);
    if (moneyType == MoneyType::none)
        return;
    if (appeared) {
        addMoneyNodeAndAnimate();
    } else if (moneyNode_) {
        // The pointer is cleared along with the removal, because close() and refreshMoney() take a
        // non-null pointer to mean that the panel is there.
        moneyNode_->removeFromParent(true);
        moneyNode_ = nullptr;
    }
}

void MoneyAlert::addMoneyNodeAndAnimate() {
    auto* layer = dynamic_cast<ModalNode*>(getParent());
    // Needs the alert to be a direct child of a ModalNode; the second test prevents a second
    // panel.
    if (!layer || moneyNode_)
        return;
    moneyNode_ = MoneyNode::create();
    moneyNode_->setType(moneyType);
    moneyNode_->setCanAddMoney(false);
    const engine::Size panel = moneyNode_->getContentSize();
    const float y =
        layer->getContentSize().height - panel.height - POS::BORDER_OFFSET - BaseScene::safeArea.origin.y;
    // Both places share one height, so the move is purely sideways. With a border of 10 and a
    // panel 100 wide, x goes from -110 to 10.
    moneyNode_->shownPosition = {POS::BORDER_OFFSET, y};
    moneyNode_->hiddenPosition = {-POS::BORDER_OFFSET - panel.width, y};
    moneyNode_->setPosition(moneyNode_->hiddenPosition);
    layer->addChild(moneyNode_, 9500);
    SoundManager::getInstance()->playSound(SoundType::moneyNodeMove);
    moneyNode_->runAction(engine::MoveTo::create(TIME::CONTROL_APPEAR_DURATION, moneyNode_->shownPosition));
}

void MoneyAlert::refreshMoney() {
    if (moneyNode_)
        moneyNode_->refresh();
}
