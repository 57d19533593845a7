/*
 * Builds a full-size cover with a title and a countdown, and blocks touches to what lies beneath.
 * The countdown label starts empty, so the owner must call setSecondsLeft() to show a number and
 * keep calling it as time runs down.
 */
#include "game/app/VideoCoverNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "game/app/LabelUtils.h"
#include "game/words/LanguageManager.h"

namespace {

const engine::Color4B kCoverColour{12, 14, 28, 250};
constexpr float kTitleSize = 36;
constexpr float kSecondsSize = 80;

}  // namespace

VideoCoverNode* VideoCoverNode::create() {
    return engine::createInitialized<VideoCoverNode>();
}

bool VideoCoverNode::init() {
    if (!BaseNode::init())
        return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size);
    setBackground(kCoverColour, engine::Size());

    titleLabel_ = labelCreateShadowed(LanguageManager::getString("VIDEO_COVER_TITLE"), kTitleSize);
    titleLabel_->setPosition(size.width / 2, size.height / 2 + 50);
    addChild(titleLabel_);
    secondsLabel_ = labelCreateShadowed("", kSecondsSize);
    secondsLabel_->setPosition(size.width / 2, size.height / 2 - 20);
    addChild(secondsLabel_);

    touchListener_ = engine::TouchListener::create();
    touchListener_->setSwallowTouches(true);
    // Answering true claims the touch; together with swallowing, this keeps it from listeners
    // further down.
    touchListener_->onTouchBegan = [](const engine::Touch&) { return true; };
    engine::Director::getInstance()->getTouchDispatcher()->addListener(touchListener_.get(), this);
    return true;
}

void VideoCoverNode::setSecondsLeft(double seconds) {
    // 4.2 shows as 5 and 0.3 as 1; zero and negative times show as 0.
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0)));
    const std::string text = std::to_string(whole);
    // The label is touched only when the whole second changes, so frequent calls cost little.
    if (secondsLabel_->getString() != text)
        secondsLabel_->setString(text);
}
