/*
 * Collects functions under a lock from any thread and runs them, after the pollers, when the frame
 * loop drains the queue.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> function) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(function));
}

void MainThreadQueue::drain() {
    // A poller may add or remove pollers; walk a copy.
    auto pollers = pollers_;
    // A poller removed by an earlier one still runs in this drain, as the copy keeps it.
    for (auto& [id, poller] : pollers)
        poller();

    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // The lock covers only the swap; a function that posts while running would otherwise
        // deadlock on the mutex.
        ready.swap(pending_);
    }
    for (auto& function : ready) {
        if (function)
            function();
    }
}

MainThreadQueue::PollerId MainThreadQueue::addPoller(std::function<void()> poller) {
    PollerId id = nextPollerId_++;
    pollers_.emplace_back(id, std::move(poller));
    return id;
}

void MainThreadQueue::removePoller(PollerId id) {
    std::erase_if(pollers_, [id](const auto& entry) { return entry.first == id; });
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
