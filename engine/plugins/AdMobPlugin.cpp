/*
 * Passes the simulated network's reports on to the listener, if one is set; the loading and timing
 * come from the base class.
 */
#include "engine/plugins/AdMobPlugin.h"

namespace engine {

AdMobPlugin& AdMobPlugin::instance() {
    static AdMobPlugin plugin;
    return plugin;
}

AdMobPlugin::AdMobPlugin(MainThreadQueue& queue) : SimulatedVideoNetwork({kRewardedAdName}, queue) {}

void AdMobPlugin::reportLoaded(const std::string& unit) {
    if (listener_)
        listener_->onAdLoaded(unit);
}

void AdMobPlugin::reportLoadFailed(const std::string& unit) {
    if (listener_)
        listener_->onAdLoadError(unit, "no ad to show (simulated)");
}

void AdMobPlugin::reportVideoStarted(const std::string& unit) {
    if (listener_)
        listener_->onAdShown(unit);
}

void AdMobPlugin::reportVideoEnded(const std::string& unit, bool rewarded) {
    if (rewarded && listener_)
        listener_->onRewarded(unit, kRewardCurrency, 1);
    // The reward is told before the dismissal, and listener_ is tested again because onRewarded
    // may have changed or cleared it.
    if (listener_)
        listener_->onAdDismissed(unit);
}

}  // namespace engine
