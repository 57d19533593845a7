/*
 * Turns the plugin's separate events into one answer for each video shown. onRewarded only records
 * the reward; onAdDismissed reads that record and answers the waiting caller, so the caller hears
 * nothing until the video is closed.
 */
#include "game/words/services/AdMobHelper.h"

#include "game/app/DebugLog.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
const char* const kAdName = "rewarded";
}

AdMobHelper::AdMobHelper(engine::AdMobPlugin& plugin, bool personalized) : plugin_(plugin) {
    // Consent is passed on inverted, and before init, so the network starts with it.
    plugin_.setGdprRestricted(!personalized);
    plugin_.init();
    plugin_.setListener(this);
    plugin_.setAutoCacheDelay(kAutoCacheDelay);
}

AdMobHelper::~AdMobHelper() {
    // The plugin was given a plain pointer to this helper, which would dangle after destruction.
    plugin_.setListener(nullptr);
}

bool AdMobHelper::isAvailableRewarded() {
    return plugin_.isAvailable(kAdName);
}

void AdMobHelper::watchRewardedVideo(RewardCallback callback) {
    if (!isAvailableRewarded()) {
        callback(false);
        return;
    }
    // A caller still waiting gets false before its callback is overwritten; otherwise it would
    // never be answered.
    answerPending(false);
    rewardCallback_ = std::move(callback);
    // Cleared before the show, so a reward from an earlier video cannot count for this one.
    rewarded_ = false;
    if (!plugin_.show(kAdName)) {
        answerPending(false);
        return;
    }
    AnalyticsManager::logEvent(AnalyticsKey::adMob, "show", kAdName, 0);
}

void AdMobHelper::onAdLoaded(const std::string& adName) {
    AnalyticsManager::logEvent(AnalyticsKey::adMob, "received", adName, 0);
    adReceived();
    debugLog("AdMobHelper", "=== AdMobHelper Received " + adName);
}

void AdMobHelper::onAdLoadError(const std::string& adName, const std::string& message) {
    AnalyticsManager::logEvent(AnalyticsKey::adMob, "receiveError", message, 0);
    debugLog("AdMobHelper", "=== AdMobHelper Receive Error " + adName + ", " + message + ", ");
}

void AdMobHelper::onRewarded(const std::string& adName, const std::string&, double) {
    if (adName == kAdName)
        rewarded_ = true;
}

void AdMobHelper::onAdDismissed(const std::string& adName) {
    // Another ad's end must not answer the caller waiting for this one.
    if (adName != kAdName)
        return;
    AnalyticsManager::logEvent(AnalyticsKey::adMob, "shown", rewarded_ ? "reward" : "noReward", 0);
    answerPending(rewarded_);
}
