#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Any repeat count at or above this runs a timer until it is unscheduled.
inline constexpr unsigned int kRepeatForever = std::numeric_limits<unsigned int>::max();

using SchedulerCallback = std::function<void(float dt)>;

// Timers on the frame loop, keyed by (key, target). A target is any object address: a node or a plain object.
// Ref targets are forgotten when they are destroyed; plain objects must unschedule themselves before they go.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback(seconds since the timer was scheduled or last called)` every `interval` seconds; with
    // `delay` > 0 the first call comes after `delay` instead. repeat r means r + 1 calls (kRepeatForever or
    // anything from INT_MAX up: until unscheduled). A timer fires at most once a frame. Scheduling an
    // existing (key, target) replaces that timer. `paused` applies when the target has no pause state yet (a
    // target keeps its state across its timers).
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    // Forever, no delay.
    void schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                  const std::string& key);
    void schedule(SchedulerCallback callback, Ref* target, float interval, bool paused,
                  const std::string& key);

    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame callbacks, lower priority first, ties in scheduling order. One per target.
    void scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    // Timers, the update callback and the pause state of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Director hook: timers scheduled from now until update() runs start counting after this frame.
    void beginFrame() { frameStarted_ = true; }
    void update(float dt);

    size_t timerCount() const { return timers_.size(); }

  private:
    struct Timer {
        SchedulerCallback callback;
        const void* target = nullptr;
        std::string key;
        float interval = 0;
        float delay = 0;
        float elapsed = 0;
        float sinceLastCall = 0;  // passed to the callback: the time since it was scheduled or last called
        uint64_t callsLeft = 0;   // 0 with forever set: unlimited
        bool forever = false;
        bool waitingForDelay = false;
        bool skipNextDt = false;
        bool cancelled = false;
    };
    struct UpdateEntry {
        SchedulerCallback callback;
        const void* target = nullptr;
        int priority = 0;
        bool skipNextDt = false;
        bool cancelled = false;
    };

    void rememberPauseState(const void* target, bool paused);
    void runTimer(Timer& timer, float dt);
    static void forgetDestroyed(const Ref* object);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<const void*, bool> paused_;
    bool frameStarted_ = false;
};

}  // namespace engine
