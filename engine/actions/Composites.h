#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Waits.
class Delay : public ActionInterval {
  public:
    static Delay* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

// Runs its actions one after the other. Several may finish within one frame (zero-length ones always do):
// each then completes in order before the next begins. A call-back that stops the sequence (or removes its
// node) ends the step there.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    ~Sequence() override;

  private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<float> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    ~Spawn() override;

  private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    ~Repeat() override;

  private:
    FiniteTimeAction* action_ = nullptr;  // retained
    unsigned int times_ = 0;
    unsigned int completed_ = 0;
};

// Runs an action again and again until stopped; time left over at the end of a round starts the next.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }

  protected:
    ~RepeatForever() override;

  private:
    ActionInterval* action_ = nullptr;  // retained
};

}  // namespace engine
