/*
 * Draws one task's icon, count and done sign, and keeps the count asked for (pendingCount) apart
 * from the count on screen (leftCount). A drop is queued as a tagged action that later calls
 * showCount and plays the flash; a rise or a quiet set cancels the queued drops and shows its
 * number at once. showCount and setLeftCountQuiet both end in setupVisibility, which picks between
 * the number and the done sign. The label and sprites are made in setup, so init must have run
 * before any count is set.
 */
#include "game/tasks/TaskInfoNode.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr float kHeight = GAME::OBJECT_SIZE * 1.5f;
// The icon stands a quarter of OBJECT_SIZE above the centre and the count half of OBJECT_SIZE
// below it, since kHeight is 1.5 times that size.
const engine::Vec2 kIconPosition{0, kHeight / 6};
const engine::Vec2 kCountPosition{0, -2 * kHeight / 6};
constexpr int kFlashZOrder = -100;
constexpr float kCountFontSize = 18;
constexpr float kIconPulseScale = 1.1f;
constexpr float kDonePulseScale = 1.3f;
constexpr int kPendingDropTag = 4104;

std::string countText(int n) {
    return std::to_string(n);
}

}  // namespace

TaskInfoNode* TaskInfoNode::create() {
    return engine::createInitialized<TaskInfoNode>();
}

bool TaskInfoNode::init() {
    if (!BaseNode::init())
        return false;
    setup();
    return true;
}

void TaskInfoNode::setup() {
    NodeFactory* factory = NodeFactory::getInstance();
    doneSprite = factory->createSprite(TextureName::gameTaskNodeDone);
    doneSprite->setPosition(kCountPosition);
    // Until the first count comes, neither the sign nor a number shows, as the label starts with
    // an empty text.
    doneSprite->setVisible(false);
    addChild(doneSprite);

    countLabel = factory->createLabel("", kCountFontSize);
    countLabel->setHorizontalAlignment(engine::TextHAlignment::Center);
    countLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    countLabel->enableShadow(engine::Color4B(0, 0, 0, 200), engine::Size(1, -1), 0);
    countLabel->setPosition(kCountPosition);
    addChild(countLabel);

    flashSprite = factory->createSprite(TextureName::gameTaskNodeFlash);
    flashSprite->setPosition(kIconPosition);
    flashSprite->setScale(kVanishedScale);
    addChild(flashSprite, kFlashZOrder);
}

void TaskInfoNode::setInfoNode(engine::Node* icon) {
    // Taking the shown icon off first would free it while it is being handed back.
    if (icon != nullptr && icon == infoNode) {
        infoNode->setPosition(kIconPosition);
        return;
    }
    if (infoNode != nullptr && infoNode->getParent() != nullptr)
        infoNode->removeFromParent();
    infoNode = icon;
    if (infoNode == nullptr)
        return;
    infoNode->setPosition(kIconPosition);
    addChild(infoNode);
}

void TaskInfoNode::setLeftCount(int n) {
    // A repeated count must not queue a second flash while the first drop is still waiting.
    if (pendingCount == n)
        return;
    // The comparison is with pendingCount, not with the screen. With 5 shown and a drop to 3
    // waiting, a call with 4 is a rise: the drop is cancelled and 4 shows at once.
    if (!pendingCount || n > *pendingCount) {
        stopAllActionsByTag(kPendingDropTag);
        pendingCount = n;
        showCount(n);
        return;
    }
    pendingCount = n;
    const float delay = delayDecrease ? TIME::GAME_OBJECT_DESTROY_ANIMATION : 0;
    // Each drop captures its own n, so several waiting drops show their numbers one after another.
    engine::Action* drop =
        engine::Sequence::create(engine::Delay::create(delay), engine::CallBack::create([this, n] {
                                     showCount(n);
                                     animateProgress();
                                     if (n <= 0)
                                         animateDoneSprite();
                                 }));
    // The tag lets a later rise or quiet set stop all waiting drops; without it an old drop would
    // overwrite the newer number.
    drop->setTag(kPendingDropTag);
    runAction(drop);
}

void TaskInfoNode::setLeftCountQuiet(int n) {
    stopAllActionsByTag(kPendingDropTag);
    pendingCount = n;
    leftCount = n;
    countLabel->setString(countText(n));
    setupVisibility();
}

void TaskInfoNode::showCount(int n) {
    // A fall of two or more counts through the numbers between: from 7 to 4 the label runs 7, 6,
    // 5, 4. A fall by one, a rise and a zero are set directly; at zero the label is hidden anyway.
    if (n != 0 && leftCount - n >= 2) {
        std::vector<std::string> texts;
        for (int shown = leftCount; shown >= n; --shown)
            texts.push_back(countText(shown));
        labelAnimateChanging(countLabel, texts, TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION, 0);
    } else {
        countLabel->setString(countText(n));
    }
    leftCount = n;
    setupVisibility();
}

engine::Vec2 TaskInfoNode::getInfoNodePos() const {
    return infoNode != nullptr ? infoNode->getPosition() : engine::Vec2();
}

void TaskInfoNode::animateProgress() {
    nodeScaleAnimations(flashSprite, {1.0f, 0.0f}, TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION);
    nodeScaleTwiceAnimation(infoNode, kIconPulseScale, TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION);
}

void TaskInfoNode::animateDoneSprite() {
    nodeScaleTwiceAnimation(doneSprite, kDonePulseScale, TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION);
}

void TaskInfoNode::setupVisibility() {
    countLabel->setVisible(leftCount > 0);
    doneSprite->setVisible(leftCount < 1);
}
