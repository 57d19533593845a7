#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once a frame, node by node in the order nodes got their first action, and each
// node's actions in the order they were run. Actions and their node are held for the length of a step, so a
// call-back may stop actions, remove its node or an ancestor, or release them.
class ActionManager {
  public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` applies when the node has no running actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActions(const Node* target) const;
    size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Director hook: actions added from now until update() runs count their time from this frame's update.
    void beginFrame() { frameStarted_ = true; }
    void update(float dt);

  private:
    static constexpr uint64_t kNoUpdate = ~uint64_t{0};
    struct Entry {
        Action* action;       // retained
        uint64_t zeroUpdate;  // the update that steps it by zero: the one of the frame it was added in
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Entry> entries;
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void detach(Element& element, size_t index);
    // Detaches the target's first action that `match` accepts.
    template <typename Match>
    void removeFirst(const Node* target, Match match);
    void dropEmptyElements();

    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<const Node*, Element*> byTarget_;
    std::vector<Action*> scratch_;
    uint64_t updateIndex_ = 0;  // of the update running or about to run
    bool updating_ = false;
    bool frameStarted_ = false;
};

}  // namespace engine
