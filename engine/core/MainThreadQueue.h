#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Functions posted from any thread, run on the main thread in posting order when the frame drains the queue.
// Pollers (main thread only) run at the start of every drain: services that watch sockets or worker state
// (the HTTP client, simulated plug-ins) hook into the frame loop through them.
class MainThreadQueue {
  public:
    using PollerId = int;

    static MainThreadQueue& instance();

    void post(std::function<void()> function);
    // Runs the pollers, then everything posted before the call; functions posted meanwhile wait for the next
    // drain.
    void drain();
    size_t pendingCount() const;

    PollerId addPoller(std::function<void()> poller);
    void removePoller(PollerId id);

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::pair<PollerId, std::function<void()>>> pollers_;
    PollerId nextPollerId_ = 1;
};

}  // namespace engine
