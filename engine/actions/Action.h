#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A timed change of a node, stepped by the ActionManager once a frame. An action instance runs on one node at
// a time; composites (sequence, spawn, repeat) restart their children with startWithTarget.
// New kinds derive from ActionInterval (or ActionInstant) and implement startWithTarget and update.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to its node and captures start values. A restarted action starts over.
    virtual void startWithTarget(Node* target);
    // Detaches from the node; a stopped action changes nothing more, also when a composite is mid-step.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1] (easings may pass values slightly outside).
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    bool isStopped() const { return target_ == nullptr; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;
    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

// An action with a known length; composites are built from these.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }

  protected:
    float duration_ = 0;
};

// Runs over duration_ seconds; update() sees elapsed / duration, and 1 exactly at the end.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ >= duration_; }
    float getElapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);

  private:
    float elapsed_ = 0;
};

// Takes no time: update(1) once, on the first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

}  // namespace engine
