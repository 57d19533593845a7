#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Functions posted from any thread, run on the main thread in posting order when the frame drains the queue.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> function);
    // Runs everything posted before the call; functions posted while draining wait for the next drain.
    void drain();
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
