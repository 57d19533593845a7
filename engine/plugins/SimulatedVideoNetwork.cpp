/*
 * Moves each ad unit through Idle, Loading, Ready and Showing, with delayed steps planned on the
 * timeline. Starting loads every unit; a ready one can be shown, and the end of its video plans
 * the next load. A failed load puts the unit back to Idle and plans no retry.
 */
#include "engine/plugins/SimulatedVideoNetwork.h"

#include <algorithm>

#include "engine/platform/Clock.h"

namespace engine {

SimulatedVideoNetwork::SimulatedVideoNetwork(std::vector<std::string> units, MainThreadQueue& queue)
    : timeline_(queue) {
    for (auto& unit : units)
        units_[unit] = UnitState::Idle;
}

double SimulatedVideoNetwork::videoSecondsLeft() const {
    if (showing_.empty())
        return 0;
    int64_t left = videoEndsMilliseconds_ - Clock::instance().steadyMilliseconds();
    // The end call waits for a drain, or never comes with neverEnds, so the end time may already
    // be past; 1800 ms left gives 1.8, -200 gives 0.
    return std::max<int64_t>(left, 0) / 1000.0;
}

void SimulatedVideoNetwork::reset() {
    timeline_.clear();
    options_ = Options();
    gdprRestricted_ = false;
    started_ = false;
    for (auto& [unit, state] : units_)
        state = UnitState::Idle;
    showing_.clear();
    videoEndsMilliseconds_ = 0;
}

void SimulatedVideoNetwork::startNetwork() {
    if (started_)
        return;
    started_ = true;
    for (auto& [unit, state] : units_)
        loadUnit(unit, options_.loadSeconds);
}

bool SimulatedVideoNetwork::isUnitReady(const std::string& unit) const {
    auto found = units_.find(unit);
    return found != units_.end() && found->second == UnitState::Ready;
}

void SimulatedVideoNetwork::loadUnit(const std::string& unit, double seconds) {
    units_[unit] = UnitState::Loading;
    if (options_.neverReady)
        return;
    // Read when planned, so changing the options later leaves this load's outcome alone.
    bool fails = options_.failToLoad;
    timeline_.after(seconds, [this, unit, fails] {
        if (fails) {
            units_[unit] = UnitState::Idle;
            reportLoadFailed(unit);
            return;
        }
        units_[unit] = UnitState::Ready;
        reportLoaded(unit);
    });
}

bool SimulatedVideoNetwork::beginVideo(const std::string& unit) {
    if (!isUnitReady(unit) || isShowingVideo())
        return false;
    units_[unit] = UnitState::Showing;
    showing_ = unit;
    videoEndsMilliseconds_ =
        Clock::instance().steadyMilliseconds() + static_cast<int64_t>(kVideoSeconds * 1000);
    bool rewarded = !options_.closeWithoutReward;
    timeline_.soon([this, unit] { reportVideoStarted(unit); });
    if (options_.neverEnds)
        return true;
    timeline_.after(kVideoSeconds, [this, unit, rewarded] {
        // Cleared before the report, so the listener already sees no video on screen. The unit
        // stays Showing until loadUnit, so that callback cannot show it again.
        showing_.clear();
        reportVideoEnded(unit, rewarded);
        loadUnit(unit, reloadSeconds());
    });
    return true;
}

}  // namespace engine
