/*
 * Builds actions out of other actions. Sequence, Spawn and Repeat turn their own progress back
 * into seconds and drive their children through update(), while RepeatForever passes dt to its
 * child's step(). Children are retained in init and released in the destructor. A child's update
 * may run a callback that stops the whole composite, so isStopped() is tested after each one
 * before anything else is touched.
 */
#include "engine/actions/Composites.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {

// Checks the whole list before retaining anything, so after a failed init there is nothing to
// release.
bool retainAll(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& into) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end())
        return false;
    into = actions;
    for (FiniteTimeAction* action : into)
        action->retain();
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions)
        action->release();
    actions.clear();
}

// Progress of a child of `duration` seconds at `local` seconds into it.
float progressOf(float local, float duration) {
    // A child without length is complete at once; this also avoids dividing by zero.
    if (duration <= 0)
        return 1.0f;
    return std::min(1.0f, local / duration);
}

}  // namespace

Delay* Delay::create(float duration) {
    return createInitialized<Delay>(duration);
}

// Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createInitialized<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions, actions_))
        return false;
    float total = 0;
    for (FiniteTimeAction* action : actions_) {
        // Durations of 1, 2 and 0.5 give starts of 0, 1 and 3, and a total of 3.5.
        starts_.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

Sequence::~Sequence() {
    releaseAll(actions_);
}

// No child is started yet. Each one starts when its turn comes, so it captures the node as its
// predecessors left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    float now = t >= 1.0f ? getDuration() : t * getDuration();
    // One long frame can pass several children. With starts 0, 1 and 3 and `now` at 3.2, the first
    // two each get update(1), and the third, 0.5 long, gets 0.4.
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        float local = now - starts_[current_];
        // At t = 1 each remaining child is forced to its end, whatever rounding did to `local`.
        bool ends = t >= 1.0f || local >= action->getDuration();
        action->update(ends ? 1.0f : progressOf(local, action->getDuration()));
        if (isStopped())
            return;
        if (!ends)
            return;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

void Sequence::stop() {
    // Only the current child can be running; earlier ones were stopped as they ended and later
    // ones have not started.
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createInitialized<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions, actions_))
        return false;
    float longest = 0;
    for (FiniteTimeAction* action : actions_)
        longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseAll(actions_);
}

// Unlike in Sequence, the children all start together and capture the node's state before any of
// them changes it.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_)
        action->startWithTarget(target);
}

void Spawn::update(float t) {
    float now = t >= 1.0f ? getDuration() : t * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* action = actions_[i];
        // Shorter children end early: with lengths 1 and 2 at t = 0.5, the first gets 1 and is
        // stopped, the second gets 0.5.
        bool ends = t >= 1.0f || now >= action->getDuration();
        action->update(ends ? 1.0f : progressOf(now, action->getDuration()));
        if (isStopped())
            return;
        if (ends) {
            finished_[i] = true;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is still empty if the action never started, hence the size check.
        if (i < finished_.size() && !finished_[i])
            actions_[i]->stop();
    }
    // Marking all children finished keeps a second stop() from stopping them again.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createInitialized<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    // Rejected before action_ is set, so the destructor has nothing to release.
    if (action == nullptr || times == 0)
        return false;
    action_ = action;
    action_->retain();
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (action_)
        action_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    action_->startWithTarget(target);
}

void Repeat::update(float t) {
    float each = action_->getDuration();
    float now = t >= 1.0f ? getDuration() : t * getDuration();
    // Rounds wholly behind `now` finish first, each to its end, before the current one moves on.
    while (completed_ < times_) {
        // Three rounds of 2 s at t = 0.75 put `now` at 4.5; after two completed rounds `local` is
        // 0.5 and the child gets 0.25.
        float local = now - each * static_cast<float>(completed_);
        // Rounds without length end at once, so all of them run within a single update.
        bool ends = t >= 1.0f || each <= 0 || local >= each;
        action_->update(ends ? 1.0f : progressOf(local, each));
        if (isStopped())
            return;
        if (!ends)
            return;
        action_->stop();
        ++completed_;
        // The child is not restarted after the last round, and stop() makes the same test to leave
        // it alone.
        if (completed_ < times_)
            action_->startWithTarget(target_);
    }
}

void Repeat::stop() {
    if (completed_ < times_)
        action_->stop();
    ActionInterval::stop();
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createInitialized<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (action == nullptr)
        return false;
    action_ = action;
    action_->retain();
    return true;
}

RepeatForever::~RepeatForever() {
    if (action_)
        action_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    action_->step(dt);
    // The stop test matters here: restarting the child after a callback stopped this action would
    // bind it to a null target.
    if (isStopped() || !action_->isDone())
        return;
    // Elapsed time has to be read before the restart sets it to 0. A 1 s round with 3.25 s elapsed
    // leaves 0.25 s for the new round; the two whole rounds between are skipped.
    float duration = action_->getDuration();
    // A zero-length round runs once a frame; a long frame never replays more than the rounds it covers.
    float leftover = duration > 0 ? std::fmod(action_->getElapsed() - duration, duration) : 0.0f;
    action_->stop();
    action_->startWithTarget(target_);
    if (leftover > 0)
        action_->step(leftover);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

}  // namespace engine
