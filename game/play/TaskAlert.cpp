/*
 * Builds the alert that lists a level's goals. Each description becomes a row with an icon above
 * its text, and the alert stacks the rows upwards and then sizes itself around them.
 */
#include "game/play/TaskAlert.h"

#include <string>

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/UserInfoManager.h"
#include "game/words/LanguageManager.h"

namespace {
constexpr int kContentZOrder = 1000;
}

TaskAlertNode* TaskAlertNode::create() {
    return engine::createInitialized<TaskAlertNode>();
}

bool TaskAlertNode::init() {
    if (!BaseNode::init())
        return false;
    setup();
    return true;
}

void TaskAlertNode::setup() {
    textLabel = labelCreateShadowed("", 14);
    // The fixed width wraps long texts, which is what makes the row's height vary.
    textLabel->setWidth(SIZE::ALERT_WIDTH * 0.9f);
    addChild(textLabel, kContentZOrder);
}

void TaskAlertNode::setTaskDescription(const TaskIconDescription& description) {
    // Set before anything is measured, because the row's height comes from the height of the
    // laid-out text.
    textLabel->setString(description.text);
    icon = description.icon;
    // A row is meant to be filled once: an icon added by an earlier call stays a child.
    if (icon != nullptr)
        addChild(icon, kContentZOrder);
    const float textHeight = textLabel->getContentSize().height;
    // From the bottom up: the text, a gap of BORDER_OFFSET, then the icon's square.
    const float height = GAME::OBJECT_SIZE + POS::BORDER_OFFSET + textHeight;
    setContentSize({SIZE::ALERT_WIDTH, height});
    if (icon != nullptr)
        icon->setPosition({SIZE::ALERT_WIDTH / 2, height - GAME::OBJECT_SIZE / 2});
    textLabel->setPosition({SIZE::ALERT_WIDTH / 2, textHeight / 2});
}

TaskAlert* TaskAlert::create() {
    return engine::createInitialized<TaskAlert>();
}

bool TaskAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void TaskAlert::setupUI() {
    backgroundColor = AlertBackgroundColor::task;
    showOkButton(false);
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    setTitle(LanguageManager::getString("LEVEL") + " " + std::to_string(level));
}

void TaskAlert::setTaskDescriptions(const std::vector<TaskIconDescription>& descriptions) {
    float y = GAME::OBJECT_SIZE;
    for (const TaskIconDescription& description : descriptions) {
        TaskAlertNode* row = TaskAlertNode::create();
        // A row that could not be made takes no space, as y moves only after a row is placed.
        if (row == nullptr)
            continue;
        row->setTaskDescription(description);
        row->setPosition({0, y});
        addChild(row);
        y += row->getContentSize().height + POS::BORDER_OFFSET;
    }
    // y already includes the gap above the last row, so the title's height goes straight on top.
    setContentSize({SIZE::ALERT_WIDTH, y + BaseAlert::titleHeight()});
}
