#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function. The function may stop the action, remove or release its node or an ancestor.
class CallBack : public ActionInstant {
  public:
    static CallBack* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float t) override;

  private:
    std::function<void()> function_;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

// Removes the node from its parent (with cleanup by default, which also stops this action).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace engine
