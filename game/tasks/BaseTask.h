#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "game/play/BoardGeometry.h"
#include "game/play/PlayProtocols.h"
#include "game/tasks/TaskType.h"

namespace engine {
class Node;
}
class BaseNode;
class GameNode;
class TaskInfoNode;

// The base of every level task: its kind, its progress widget in the level's task bar, the size of its
// configuration, the default answers of the play interfaces and the flight of used board objects to the
// task's icon. Only the kinds' classes are made.
class BaseTask : public engine::Ref, public TaskProtocol, public HintProtocol, public GameSceneProtocol {
  public:
    // Makes the progress widget; a task without one still works.
    virtual bool init();

    // Stores the kind and gives the widget its first icon.
    void setTaskType(TaskType type);
    TaskType getTaskType() const { return taskType; }
    // Gives the widget a fresh icon, for a configuration that changes what the icon shows.
    void setupTaskInfoNode();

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
    // A new node that flies in place of the object, or null when the object does not fly.
    virtual BaseNode* destroyAnimationNode(GameNode* node) { return nullptr; }
    // Flies stand-ins of the objects from the board to the task's icon; the objects stay as they are.
    virtual void animateDestroyFor(const std::vector<GameNode*>& nodes);
    // Long enough for the last flight and the widget's count change while a flight is on.
    float gameResultAlertDelay(float maxFallDuration) override;

    // One full turn over the flight.
    void addDestroyRotation(engine::Node* node);
    // Swings between -angle and angle and comes to rest at 0, over the flight.
    void addDestroyPitching(engine::Node* node, int swings, float angle);
    // One fading trail sprite on the level scene.
    void showTailNode(engine::Vec2 position);

    // The progress widget, held by the level's task bar; null when it could not be made.
    TaskInfoNode* taskInfoNode = nullptr;
    int count = 0;
    int armor = 0;
    TaskType taskType = TaskType::None;
    bool destroyAnimating = false;

  protected:
    BaseTask() = default;
    // Takes the widget out of the task bar.
    ~BaseTask() override;

  private:
    // Lets the flag timer on the scene tell whether the task still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
