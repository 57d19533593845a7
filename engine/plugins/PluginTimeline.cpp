/*
 * Holds planned calls with their due time and runs the due ones whenever the main-thread queue
 * polls it.
 */
#include "engine/plugins/PluginTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"

namespace engine {

PluginTimeline::PluginTimeline(MainThreadQueue& queue) : queue_(queue) {
    // The poller captures this, so the destructor has to remove it before the object goes away.
    pollerId_ = queue_.addPoller([this] { run(); });
}

PluginTimeline::~PluginTimeline() {
    queue_.removePoller(pollerId_);
}

void PluginTimeline::after(double seconds, std::function<void()> call) {
    // Negative delays count as zero, and fractions round to the nearest millisecond: 0.0015 s
    // becomes 2 ms.
    int64_t delay = static_cast<int64_t>(std::llround(std::max(seconds, 0.0) * 1000.0));
    planned_.push_back({Clock::instance().steadyMilliseconds() + delay, nextOrder_++, std::move(call)});
}

void PluginTimeline::run() {
    if (planned_.empty())
        return;
    int64_t now = Clock::instance().steadyMilliseconds();
    // Due calls are moved out of planned_ before any runs, because a call may plan another one and
    // so grow planned_, which would invalidate iterators into it.
    std::vector<Planned> due;
    auto notDue = std::stable_partition(planned_.begin(), planned_.end(), [now](const Planned& planned) {
        return planned.dueMilliseconds > now;
    });
    std::move(notDue, planned_.end(), std::back_inserter(due));
    planned_.erase(notDue, planned_.end());
    std::sort(due.begin(), due.end(), [](const Planned& a, const Planned& b) {
        return a.dueMilliseconds != b.dueMilliseconds ? a.dueMilliseconds < b.dueMilliseconds
                                                      : a.order < b.order;
    });
    for (auto& planned : due)
        planned.call();
}

}  // namespace engine
