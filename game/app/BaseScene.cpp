/*
 * Runs a scene's time on screen: sliding controls, showing alerts and tips over the content, and
 * moving to other scenes and back. Overlapping reasons to block input share one counter, raised by
 * animate() and showModally() and lowered when the slide or the alert ends, so each
 * setEnabled(false) needs its matching setEnabled(true). The stock alerts go through
 * showModally(), whose close callback runs after the layer has left the scene. pushScene() and
 * popAnimated() slide the controls out before they replace the scene, and previousScene_ keeps the
 * way back alive.
 */
#include "game/app/BaseScene.h"

#include "engine/actions/TransformActions.h"
#include "engine/core/Director.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseAlert.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/CustomTransition.h"
#include "game/app/ModalNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/NodeTag.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "game/play/Walker.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"
#include "game/words/services/GDPRConsentAlert.h"

namespace {
// Tips rank above modal layers, so a tip can be shown over an open alert.
constexpr int kModalZOrder = 20000;
constexpr int kTipZOrder = 20010;
}  // namespace

engine::Rect BaseScene::safeArea;

bool BaseScene::init() {
    return engine::Scene::init();
}

void BaseScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    animate(true, nullptr);
    AnalyticsManager::logScreen(sceneTypeName(sceneType));
}

void BaseScene::animate(bool in, std::function<void()> callback) {
    setEnabled(false);
    // The wait is half as long again as the slide, so the controls have arrived when the scene is
    // enabled. Enabling comes before the two notifications, so either may disable the scene again.
    nodeCallBlock(this, 1.5f * TIME::CONTROL_APPEAR_DURATION, [this, in, callback] {
        setEnabled(true);
        animationFinished(in);
        if (callback)
            callback();
    });
    for (engine::Node* child : getChildren()) {
        // MovableControl is not a Node, so the cast asks whether this child also has slide
        // positions; children without them stay put.
        if (auto* control = dynamic_cast<MovableControl*>(child)) {
            child->runAction(engine::MoveTo::create(TIME::CONTROL_APPEAR_DURATION,
                                                    in ? control->shownPosition : control->hiddenPosition));
        }
    }
}

// When a slide and an alert overlap the count is 2; the end of the slide lowers it to 1, and the
// scene stays disabled until the alert has closed too.
void BaseScene::setEnabled(bool enable) {
    // A surplus enable must not bank a request that a later alert would then not disable.
    if (enable)
        disableCount_ = std::max(0, disableCount_ - 1);
    else
        ++disableCount_;
}

void BaseScene::showModally(BaseAlert* alert, bool closeOnTouch, std::function<void()> onClose) {
    if (!alert)
        return;
    setEnabled(false);
    ModalNode* layer = ModalNode::create();
    // An entry is stored even for an empty onClose, so openModalCount() counts each layer still
    // open.
    modalCallbacks_[layer] = std::move(onClose);
    layer->closeOnTouch = closeOnTouch;
    layer->setContentNode(alert);
    layer->closedHandler = [this](ModalNode* closed) {
        setEnabled(true);
        // Removal may release the last other reference to the layer, which owns the very handler
        // now running. Holding it here keeps the handler and its captured scene pointer valid to
        // the end.
        engine::RefPtr<ModalNode> keep(closed);
        closed->removeFromParent(true);
        std::function<void()> callback;
        if (const auto found = modalCallbacks_.find(closed); found != modalCallbacks_.end()) {
            // Taken out of the map before it runs, so a callback that opens another alert finds
            // this one already gone.
            callback = std::move(found->second);
            modalCallbacks_.erase(found);
        }
        if (callback)
            callback();
    };
    // Copied by value so that the handler does not depend on the alert pointer when it runs later.
    const int tag = alert->getTag();
    layer->shownHandler = [tag] { Walker::getInstance()->alertShown(tag); };
    addChild(layer, kModalZOrder);
}

void BaseScene::showTipNode(BaseTipNode* tip, engine::Vec2 position, engine::Vec2 highlight,
                            std::function<void()> onClose) {
    if (!tip)
        return;
    TipHolderNode* holder = TipHolderNode::create();
    holder->setTag(nodeTagValue(NodeTag::tipHolder));
    holder->setContentNode(tip, position, highlight);
    holder->closedCallback = std::move(onClose);
    addChild(holder, kTipZOrder);
    // The walker hears of the tip only after the appear time plus 0.1 s, not when the holder is
    // added.
    nodeCallBlock(this, TIME::ALERT_APPEAR_DURATION + 0.1f, [] { Walker::getInstance()->tipShown(); });
}

void BaseScene::showNextGamePlayTip(std::vector<TextTipData> tips) {
    if (tips.empty())
        return;
    const TextTipData first = tips.front();
    tips.erase(tips.begin());
    TextTipNode* tip = TextTipNode::create();
    // The text has to be set before the tip's height is read for the offset below.
    tip->setText(first.text);
    tip->tipType = TipType::gamePlay;
    const engine::Vec2 target = first.worldPosition;
    engine::Vec2 position(getContentSize().width / 2, getContentSize().height / 2);
    // A target of (0, 0) means none, and the tip stays in the middle of the scene.
    if (target != engine::Vec2()) {
        const float offset = tip->getContentSize().height + POS::BORDER_OFFSET;
        // The tip goes to the side with more room: in a scene 480 high a target at y 400 gets its
        // tip below, at 400 - offset, and one at y 100 gets it above, at 100 + offset.
        const bool aboveMiddle = getContentSize().height * 0.5f < target.y;
        position = {target.x, aboveMiddle ? target.y - offset : target.y + offset};
    }
    // The remaining tips travel inside the close callback, one fewer each time, until the empty
    // list ends the chain.
    showTipNode(tip, position, target, [this, rest = std::move(tips)] { showNextGamePlayTip(rest); });
}

void BaseScene::pushScene(BaseScene* next) {
    if (!next)
        return;
    // Holds the new scene during the slide-out, before the director has taken it.
    engine::RefPtr<BaseScene> incoming(next);
    // A counted reference, so this scene outlives its own replacement and can be returned to.
    next->previousScene_ = this;
    animate(false, [incoming] {
        engine::Director::getInstance()->replaceScene(
            TransitionManager::createTansition(true, incoming.get()));
    });
}

void BaseScene::popAnimated() {
    if (!previousScene_)
        return;
    // Handed over once: a second pop finds no predecessor.
    engine::RefPtr<BaseScene> previous = std::move(previousScene_);
    previousScene_ = nullptr;
    // The captured reference keeps the predecessor alive through the slide, now that the member
    // has let go of it.
    animate(false, [previous] {
        engine::Director::getInstance()->replaceScene(
            TransitionManager::createTansition(false, previous.get()));
    });
}

// Looks at direct children instead of disableCount_, so a slide in progress does not count as a
// modal.
bool BaseScene::isModalShown() const {
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<ModalNode*>(child) || dynamic_cast<TipHolderNode*>(child))
            return true;
    }
    return false;
}

engine::Vec2 BaseScene::updatePos(engine::Vec2 position, SceneAlignment alignment) {
    return position + sceneAlignmentOffset(alignment);
}

BaseScene* BaseScene::sceneOf(engine::Node* node) {
    // Starts with the node itself and climbs; a null node gives null at once.
    for (; node; node = node->getParent()) {
        if (auto* scene = dynamic_cast<BaseScene*>(node))
            return scene;
    }
    return nullptr;
}

engine::Vec2 BaseScene::sceneAlignmentOffset(SceneAlignment alignment) {
    switch (alignment) {
        case SceneAlignment::top:
            // Top positions move down and bottom ones up by the same inset: an origin.y of 34
            // gives (0, -34) and (0, 34).
            return {0, -safeArea.origin.y};
        case SceneAlignment::bottom:
            return {0, safeArea.origin.y};
        default:
            return {};
    }
}

void BaseScene::prepareScene(SceneFuture future, const std::function<void()>& ready) {
    // A scene that is returned to skips setup() and keeps the content it built earlier; ready runs
    // either way.
    if (future == SceneFuture::pushedIn)
        setup();
    if (ready)
        ready();
}

void BaseScene::showAddCoinsAlert() {
    TextAlert* alert = TextAlert::create();
    alert->setTitleAndText(LanguageManager::getString("HOME_GET_COINS_ALERT_TITLE"),
                           LanguageManager::getString("HOME_GET_COINS_ALERT_TEXT"));
    showModally(alert, false, nullptr);
}

void BaseScene::showNotEnoughMoneyAlert(MoneyType type) {
    TextAlert* alert = TextAlert::create();
    if (type == MoneyType::ruby)
        alert->setTitleAndText(LanguageManager::getString("NOT_ENOUGH_RUBIES_TITLE"),
                               LanguageManager::getString("GAME_RULE_RUBY_TEXT"));
    else
        alert->setTitleAndText(LanguageManager::getString("NOT_ENOUGH_COINS_TITLE"),
                               LanguageManager::getString("HOME_GET_COINS_ALERT_TEXT"));
    showModally(alert, false, nullptr);
}

void BaseScene::showConfirmAlert(const std::string& text, bool withCorner, std::function<void()> onConfirm) {
    // One callback and one flag serve all confirm alerts, so only one may be open at a time.
    // Clearing the flag keeps an earlier OK from counting for this alert.
    confirmCallback_ = std::move(onConfirm);
    confirmAccepted_ = false;
    TextAlert* alert = TextAlert::create();
    alert->showCancelButton();
    if (withCorner)
        alert->setCornerNode(NodeFactory::getInstance()->createSprite(TextureName::alertCharacterHeadSad),
                             AlertCornerType::topLeft);
    alert->setTitleAndText("", text);
    // With okCallback set, okPressed() no longer closes the alert, so it is closed here, after the
    // answer has been recorded.
    alert->okCallback = [this](BaseAlert* shown) {
        confirmAccepted_ = true;
        shown->close();
    };
    showModally(alert, false, [this] {
        if (!confirmAccepted_)
            return;
        confirmAccepted_ = false;
        // The member is emptied before the call, so onConfirm may itself open another confirm
        // alert without its callback being wiped afterwards.
        std::function<void()> callback = std::move(confirmCallback_);
        confirmCallback_ = nullptr;
        if (callback)
            callback();
    });
}

void BaseScene::showGDPRConcentAlert(std::function<void(bool)> onAnswer) {
    GDPRConsentAlert* alert = GDPRConsentAlert::create();
    // Without an alert nothing is shown and onAnswer is not called.
    if (!alert)
        return;
    alert->answerCallback = [this](GDPRConsentAlert* shown, bool answer) {
        // The answer arrives while the alert is still open, so it waits in the member until the
        // close callback passes it on.
        consentAnswer = answer;
        shown->close();
    };
    showModally(alert, false, [this, onAnswer = std::move(onAnswer)] {
        if (onAnswer)
            onAnswer(consentAnswer);
    });
}
