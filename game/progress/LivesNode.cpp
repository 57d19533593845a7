/*
 * Draws the lives panel and keeps it in step with LivesManager. In its normal state the node
 * registers as a listener when it first enters a scene; ticks then rewrite the countdown and count
 * changes redraw the number and the plus button. With loseState set before entering, it skips the
 * manager and plays a single animation instead. The destructor undoes the registration.
 */
#include "game/progress/LivesNode.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/app/TimeUtils.h"
#include "game/progress/LivesManager.h"

LivesNode* LivesNode::create() {
    return engine::createInitialized<LivesNode>();
}

LivesNode::~LivesNode() {
    // A node that never registered leaves the manager alone, since getInstance() would create one
    // just for this call.
    if (listening)
        LivesManager::getInstance()->removeListener(this);
}

bool LivesNode::init() {
    if (!MovableNode::init())
        return false;
    setupUI();
    return true;
}

void LivesNode::setupUI() {
    heart = NodeFactory::getInstance()->createSprite(TextureName::nodeLife);
    const engine::Size size = heart->getContentSize();
    setContentSize(size);
    heart->setPosition({size.width / 2, size.height / 2});
    addChild(heart);

    countLabel = labelCreateShadowed("0", 26);
    countLabel->setPosition({size.width / 2 - POS::SHADOW_OFFSET, size.height / 2});
    addChild(countLabel);

    timeLabel = labelCreateShadowed("", 16);
    timeLabel->setPosition({size.width / 2 - POS::SHADOW_OFFSET, 0});
    addChild(timeLabel);

    // The plus shows only at 0 lives; it stands at the heart's upper left, just clear of that "0".
    plusButton = NodeFactory::getInstance()->createBaseButton(TextureName::plusButton);
    const float clearOfCount = countLabel->getBoundingBox().minX() - plusButton->getContentSize().width / 2;
    plusButton->setPosition({std::min(0.25f * GAME::OBJECT_SIZE, clearOfCount), 0.75f * GAME::OBJECT_SIZE});
    plusButton->addClickEventListener([this](engine::Ref*) {
        // Looked up at the press, so the owner may set callback at any time after create();
        // without one the button does nothing.
        if (callback)
            callback();
    });
    addChild(plusButton, 9000);
}

void LivesNode::onEnter() {
    MovableNode::onEnter();
    if (loseState) {
        setLoseState();
        showLoseLifeAnimation(TIME::ALERT_APPEAR_DURATION * 1.5f);
        return;
    }
    // A node can enter a scene more than once. A second registration would double each call and
    // leave one pointer behind, as the destructor removes just one.
    if (!listening) {
        LivesManager::getInstance()->addListener(this);
        listening = true;
    }
    refresh();
}

void LivesNode::refresh() {
    const int count = LivesManager::getInstance()->getLivesCount();
    plusButton->setVisible(count == 0);
    countLabel->setString(std::to_string(count));
    // Clears the countdown; the next tick writes it again if lives are still missing. When the
    // last missing life returns, this wipes the final zero time, because the manager sends the
    // count after the time.
    timeLabel->setString("");
}

void LivesNode::showTime() {
    LivesManager* lives = LivesManager::getInstance();
    // Takes the time from the manager instead of the argument of timeChanged(), so it can be
    // called at any moment; at full lives the text is empty.
    timeLabel->setString(lives->getLivesCount() < LIVES::MAX_COUNT ? TimeUtils::minSecString(lives->getTime())
                                                                   : "");
}

void LivesNode::timeChanged(int) {
    showTime();
}

void LivesNode::livesCountChanged(int) {
    refresh();
}

// Hides all the parts; showLoseLifeAnimation() brings back the heart and then the count, while the
// time and the plus stay hidden.
void LivesNode::setLoseState() {
    countLabel->setString("-1");
    countLabel->setVisible(false);
    heart->setVisible(false);
    plusButton->setVisible(false);
    timeLabel->setVisible(false);
}

void LivesNode::showLoseLifeAnimation(float delay) {
    // Shrunk before it is made visible, so the heart doesn't flash at full size during the delay.
    heart->setScale(std::numeric_limits<float>::min());
    heart->setVisible(true);
    // The "-1" appears once the heart has grown to 0.9 of its size, 0.3 seconds after the delay
    // ends.
    heart->runAction(
        engine::Sequence::create(engine::Delay::create(delay), engine::ScaleTo::create(0.3f, 0.9f),
                                 engine::CallBack::create([this] { countLabel->setVisible(true); })));
}

void LivesNode::animateTrying() {
    nodeScaleTwiceAnimation(heart, 1.2f, 0.3f);
}
