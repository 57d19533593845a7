#pragma once

#include <vector>

#include "engine/scene/Label.h"
#include "game/app/BaseAlert.h"
#include "game/app/BaseNode.h"
#include "game/play/GamePlayManager.h"

// One row of the task alert: the task's icon with its text below it, 260 points wide.
class TaskAlertNode : public BaseNode {
  public:
    static TaskAlertNode* create();
    bool init() override;
    // Adds the icon and lays the row out for the text's height.
    void setTaskDescription(const TaskIconDescription& description);

    engine::Node* getIcon() const { return icon; }
    engine::Label* getTextLabel() const { return textLabel; }

  private:
    void setup();

    engine::Node* icon = nullptr;  // children
    engine::Label* textLabel = nullptr;
};

// The list of the level's goals, titled with the level's number; the first task is the lowest row.
class TaskAlert : public BaseAlert {
  public:
    static TaskAlert* create();
    bool init() override;
    void setTaskDescriptions(const std::vector<TaskIconDescription>& descriptions);

  private:
    void setupUI();
};
