#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// One finger (or the mouse) in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

// A one-by-one listener bound to a node. began answers whether the listener claims the touch; only a claimer
// hears moved, ended and cancelled. A swallowing claimer hides the touch from the listeners below it.
class TouchListener : public Ref {
  public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

  private:
    friend class TouchDispatcher;
    bool swallow_ = false;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

// Routes touches to the listeners of the running scene in drawing order, the node drawn last asked first
// (across z orders and tree depth). Only nodes that are running and visible up to the scene take touches.
class TouchDispatcher {
  public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addListener(TouchListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListenersForNode(const Node* node);
    void removeAllListeners();
    size_t listenerCount() const;

    // Off: touches in progress are cancelled for their claimers and new ones are ignored.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Queued for the next processQueue() (the director's input phase).
    void queue(Phase phase, int id, Vec2 location);
    void processQueue();
    void clearQueue() { queued_.clear(); }
    // Dispatches at once.
    void dispatch(Phase phase, int id, Vec2 location);

  private:
    struct Active {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;  // in priority order
    };
    struct Queued {
        Phase phase;
        int id;
        Vec2 location;
    };

    std::vector<RefPtr<TouchListener>> listenersInPriorityOrder() const;
    void collect(const Node* node, std::vector<RefPtr<TouchListener>>& out) const;
    void began(int id, Vec2 location);
    void continued(Phase phase, int id, Vec2 location);
    void cancelAll();

    std::unordered_map<const Node*, std::vector<TouchListener*>> byNode_;  // listeners retained
    std::unordered_map<int, Active> active_;
    std::vector<Queued> queued_;
    bool enabled_ = true;
};

}  // namespace engine
