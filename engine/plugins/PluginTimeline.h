#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// Listener calls of the simulated services, each due at a moment of the shared clock's steady time. They run
// from the main-thread queue's drain, in order of their moment (ties in the order they were planned).
// Calls planned while the timeline runs wait for the next drain.
class PluginTimeline {
  public:
    explicit PluginTimeline(MainThreadQueue& queue = MainThreadQueue::instance());
    ~PluginTimeline();
    PluginTimeline(const PluginTimeline&) = delete;
    PluginTimeline& operator=(const PluginTimeline&) = delete;

    void after(double seconds, std::function<void()> call);
    // On the next drain.
    void soon(std::function<void()> call) { after(0, std::move(call)); }
    size_t pending() const { return planned_.size(); }
    // Drops every call not yet run.
    void clear() { planned_.clear(); }

  private:
    struct Planned {
        int64_t dueMilliseconds;
        uint64_t order;
        std::function<void()> call;
    };

    void run();

    MainThreadQueue& queue_;
    MainThreadQueue::PollerId pollerId_;
    std::vector<Planned> planned_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
