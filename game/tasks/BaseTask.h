#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/play/BoardGeometry.h"
#include "game/play/PlayProtocols.h"
#include "game/tasks/TaskType.h"

namespace engine {
class Node;
}
class TaskInfoNode;

// The base of every level task: its kind, its progress widget and the default answers of the play
// interfaces. Only the kinds' classes are made.
class BaseTask : public engine::Ref, public TaskProtocol, public HintProtocol, public GameSceneProtocol {
  public:
    virtual bool init() { return true; }

    void setTaskType(TaskType type) { taskType = type; }
    TaskType getTaskType() const { return taskType; }

    void updateInfo() override;
    bool fit(const std::string& word) override { return true; }
    std::vector<GamePos> getHintGamePositions(const std::string& word) override { return {}; }
    // Units still to be done, shown by the widget.
    virtual int leftCount() = 0;
    // A new icon node of the task, not yet added anywhere.
    virtual engine::Node* createTaskIcon() = 0;
    // The cells the task's objects take.
    virtual std::vector<GamePos> positions() { return {}; }
    // The cells a tip about the task points at.
    virtual std::vector<GamePos> tipsPositions() { return positions(); }
    float gameResultAlertDelay(float maxFallDuration) override;

    // The progress widget; missing until the widgets are part of the game. Not retained.
    TaskInfoNode* taskInfoNode = nullptr;
    int count = 0;
    int armor = 0;
    TaskType taskType = TaskType::None;
    bool destroyAnimating = false;

  protected:
    BaseTask() = default;
    ~BaseTask() override = default;
};
