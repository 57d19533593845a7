/*
 * Passes the simulated network's load and video reports on to a UnityAdsListener, dropping them
 * while none is set.
 */
#include "engine/plugins/UnityAdsPlugin.h"

namespace engine {

UnityAdsPlugin& UnityAdsPlugin::instance() {
    static UnityAdsPlugin plugin;
    return plugin;
}

// Registers a single unit, so isReady() and show() return false for any other placement name.
UnityAdsPlugin::UnityAdsPlugin(MainThreadQueue& queue) : SimulatedVideoNetwork({kRewardedPlacement}, queue) {}

void UnityAdsPlugin::reportLoaded(const std::string& unit) {
    if (listener_)
        listener_->onUnityAdsReady(unit);
}

void UnityAdsPlugin::reportLoadFailed(const std::string& unit) {
    if (listener_)
        listener_->onUnityAdsError(kNoFillError, "no fill for " + unit + " (simulated)");
}

void UnityAdsPlugin::reportVideoStarted(const std::string& unit) {
    if (listener_)
        listener_->onUnityAdsStart(unit);
}

void UnityAdsPlugin::reportVideoEnded(const std::string& unit, bool rewarded) {
    if (listener_) {
        // A video closed without its reward is reported as skipped, never as kFinishError.
        listener_->onUnityAdsFinish(
            unit, rewarded ? UnityAdsListener::kFinishCompleted : UnityAdsListener::kFinishSkipped);
    }
}

}  // namespace engine
