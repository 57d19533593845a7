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
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(pending_);
    }
    for (auto& function : ready) {
        if (function) function();
    }
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
