/*
 * Calls per-frame updates in priority order, then interval timers, once per update(). Entries are
 * shared pointers: update() walks copies of the lists, and a cancelled flag tells it which entries
 * were removed during the pass. Pause state is kept per target in paused_ and covers both kinds of
 * entry. Live schedulers are also listed globally, so that a destroyed Ref can be unscheduled from
 * each of them.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Ref.h"

namespace engine {

namespace {

// Never destroyed: objects freed during static destruction still report to it.
std::vector<Scheduler*>& liveSchedulers() {
    static auto* schedulers = new std::vector<Scheduler*>();
    return *schedulers;
}

}  // namespace

Scheduler::Scheduler() {
    liveSchedulers().push_back(this);
    // The observer is one static function, so setting it again for another scheduler changes
    // nothing; it reaches them all through the list.
    Ref::setDestroyObserver(&Scheduler::forgetDestroyed);
}

Scheduler::~Scheduler() {
    std::erase(liveSchedulers(), this);
}

void Scheduler::forgetDestroyed(const Ref* object) {
    // The object is on its way out here; its address is only compared, not dereferenced.
    for (Scheduler* scheduler : liveSchedulers())
        scheduler->unscheduleAllForTarget(object);
}

void Scheduler::rememberPauseState(const void* target, bool paused) {
    // Keeps a state that is already there, so `paused` counts only for a target not yet known.
    // Scheduling a second timer does not wake a paused target.
    paused_.try_emplace(target, paused);
}

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    // One timer per key and target: scheduling again replaces the old timer and restarts its
    // count.
    unschedule(key, target);
    rememberPauseState(target, paused);
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0;
    timer->forever = repeat >= static_cast<unsigned int>(INT_MAX);
    // `repeat` counts the calls after the first: 0 gives one call, 2 gives three.
    timer->callsLeft = timer->forever ? 0 : uint64_t{repeat} + 1;
    // Scheduled between beginFrame() and update(), the timer is stepped by zero first, so time
    // before its creation is not counted.
    timer->skipNextDt = frameStarted_;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerCallback callback, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (target)
        target->markDestroyObserved();
    // The cast starts from Ref*, which yields the same address that forgetDestroyed() later looks
    // for.
    schedule(std::move(callback), static_cast<const void*>(target), interval, repeat, delay, paused, key);
}

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::schedule(SchedulerCallback callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

// The flag is set before erasing because a running update() may still hold the timer in its copy.
// The target's pause state is kept.
void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const auto& timer) { return timer->target == target && timer->key == key; });
    if (it == timers_.end())
        return;
    (*it)->cancelled = true;
    timers_.erase(it);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& timer) { return timer->target == target && timer->key == key; });
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused) {
    unscheduleUpdate(target);
    rememberPauseState(target, paused);
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    entry->skipNextDt = frameStarted_;
    // Inserts after entries of equal priority, so those run in scheduling order: a new 0 in -1, 0,
    // 0, 5 goes just before the 5.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const auto& other) { return p < other->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it =
        std::find_if(updates_.begin(), updates_.end(), [&](const auto& e) { return e->target == target; });
    if (it == updates_.end())
        return;
    (*it)->cancelled = true;
    updates_.erase(it);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    std::erase_if(timers_, [&](const auto& timer) {
        if (timer->target != target)
            return false;
        timer->cancelled = true;
        return true;
    });
    unscheduleUpdate(target);
    // Unlike the single unschedule calls, this also forgets the pause state, so the next schedule
    // for this address starts from its own `paused` argument.
    paused_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_)
        timer->cancelled = true;
    for (auto& entry : updates_)
        entry->cancelled = true;
    timers_.clear();
    updates_.clear();
    paused_.clear();
}

void Scheduler::pauseTarget(const void* target) {
    // Recorded even when nothing is scheduled yet; a later schedule for the target then starts
    // paused.
    paused_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = paused_.find(target);
    if (it != paused_.end())
        it->second = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    timer.sinceLastCall += dt;
    float due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed < due)
        return;
    // Keep the cadence, but never build a backlog: a timer fires at most once a frame.
    timer.elapsed -= due;
    // With an interval of 1 and 3.5 elapsed, subtracting the due time leaves 2.5 and this leaves
    // 0.5. There is one call, not three, and the next is due after another 0.5.
    if (timer.interval > 0 && timer.elapsed >= timer.interval)
        timer.elapsed = std::fmod(timer.elapsed, timer.interval);
    if (timer.interval <= 0)
        timer.elapsed = 0;
    timer.waitingForDelay = false;
    // The count is touched only for limited timers; forever ones hold 0, which a decrement would
    // wrap.
    bool last = !timer.forever && --timer.callsLeft == 0;
    // Copy: the callback may unschedule or replace its own timer, which destroys the stored function.
    SchedulerCallback callback = timer.callback;
    const void* target = timer.target;
    std::string key = timer.key;
    // Removed before the callback runs, so the callback can schedule the same key again without
    // losing the new timer.
    if (last)
        unschedule(key, target);
    // The callback receives all the time since its previous call, including a first delay, not the
    // nominal interval.
    float sinceLastCall = timer.sinceLastCall;
    timer.sinceLastCall = 0;
    callback(sinceLastCall);
}

void Scheduler::update(float dt) {
    frameStarted_ = false;
    auto updates = updates_;
    for (auto& entry : updates) {
        // An earlier callback in this pass may have cancelled the entry. A paused one is skipped
        // whole and gathers no time.
        if (entry->cancelled || isTargetPaused(entry->target))
            continue;
        float step = entry->skipNextDt ? 0.0f : dt;
        entry->skipNextDt = false;
        SchedulerCallback callback = entry->callback;
        callback(step);
    }
    // Copied only after the updates have run, so a timer they schedule is already stepped in this
    // pass, while one scheduled by a timer waits for the next.
    auto timers = timers_;
    for (auto& timer : timers) {
        if (timer->cancelled || isTargetPaused(timer->target))
            continue;
        float step = timer->skipNextDt ? 0.0f : dt;
        timer->skipNextDt = false;
        runTimer(*timer, step);
    }
}

}  // namespace engine
