/*
 * Carries one alert over the screen and handles its way in and out. setContentNode() places the
 * alert and starts the slide in; the alert's own close and a tap outside both lead to
 * closeAnimated(). The alert's in-progress flag is set during a slide, and together with movingIn_
 * it decides whether a close runs now, waits or is dropped.
 */
#include "game/app/ModalNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/BaseAlert.h"
#include "game/app/Constants.h"
#include "game/app/NodeTag.h"
#include "game/app/SoundManager.h"

ModalNode* ModalNode::create() {
    return engine::createInitialized<ModalNode>();
}

bool ModalNode::init() {
    if (!BaseNode::init())
        return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    setBackground(engine::Color4B(0, 0, 0, 200), engine::Size());
    setTag(nodeTagValue(NodeTag::modalNode));
    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) {
        // The progress test keeps a tap during the slide in from reaching closeAnimated(), which
        // would remember it and close the alert on arrival. The alert's box is in this node's
        // coordinates, so the touch is converted to them.
        if (contentNode_ && closeOnTouch && !contentNode_->getInProgress() &&
            !contentNode_->getBoundingBox().containsPoint(convertToNodeSpace(touch.location)))
            closeAnimated();
        // Claims the touch wherever it lands, which together with swallowing keeps it from the
        // nodes below.
        return true;
    };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
    return true;
}

void ModalNode::setContentNode(BaseAlert* alert) {
    if (!alert)
        return;
    contentNode_ = alert;
    const engine::Size size = getContentSize();
    // Must come before animate(), which takes the alert's current height as the place to slide to.
    alert->setPosition(size.width / 2 + POS::SHADOW_OFFSET, size.height / 2);
    alert->closeHandler = [this] { closeAnimated(); };
    addChild(alert, 1000);
    animate(true, nullptr);
}

// Without an alert it returns and does not run the callback.
void ModalNode::animate(bool in, std::function<void()> callback) {
    BaseAlert* alert = contentNode_;
    if (!alert)
        return;
    SoundManager::getInstance()->playSound(SoundType::alertMove);
    const float shownY = alert->getPositionY();
    // With a screen 568 high and an alert 300 high this is 738: a centred alert then has its lower
    // edge at 588, 20 above the top.
    const float aboveTop =
        engine::Director::getInstance()->getVisibleSize().height + alert->getContentSize().height / 2 + 20;
    if (in)
        alert->setPosition(alert->getPositionX(), aboveTop);
    auto* move =
        engine::MoveTo::create(TIME::ALERT_APPEAR_DURATION, {alert->getPositionX(), in ? shownY : aboveTop});
    alert->runAction(engine::Sequence::create(engine::EaseCubicBezier::create(move, 0, 0, 1, 1),
                                              engine::CallBack::create([this, alert, in, callback] {
                                                  // Both flags are cleared before the handlers run, so
                                                  // that a close asked for by one of them, or by the
                                                  // remembered request below, starts at once. Left
                                                  // set, the in-progress flag would make
                                                  // closeAnimated() return without sliding.
                                                  alert->setInProgress(false);
                                                  movingIn_ = false;
                                                  alert->animationFinished(in);
                                                  if (callback)
                                                      callback();
                                                  if (in && shownHandler)
                                                      shownHandler();
                                                  if (in && closeWhenShown_) {
                                                      // Cleared first, so one request closes the alert
                                                      // once.
                                                      closeWhenShown_ = false;
                                                      closeAnimated();
                                                  }
                                              })));
    alert->setInProgress(true);
    movingIn_ = in;
    if (!in)
        alert->movingOut();
}

void ModalNode::closeAnimated() {
    if (!contentNode_)
        return;
    if (contentNode_->getInProgress()) {
        // A button that can be pressed while the alert slides in has its close done once it is in.
        closeWhenShown_ = closeWhenShown_ || movingIn_;
        return;
    }
    // The slide sets the in-progress flag again, so a second close during it is dropped and does
    // not start another slide.
    animate(false, [this] {
        if (closedHandler)
            closedHandler(this);
    });
}
