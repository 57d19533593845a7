/*
 * Plays rewarded videos and reports whether the reward was earned. watchRewardedVideo() stores the
 * callback and shows the placement; onUnityAdsFinish() later answers it with the outcome, and a
 * video that cannot be shown is answered with false at once.
 */
#include "game/words/services/UnityAdsHelper.h"

#include "game/app/DebugLog.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
const char* const kPlacement = "rewardedVideo";
}

UnityAdsHelper::UnityAdsHelper(engine::UnityAdsPlugin& plugin, bool personalized) : plugin_(plugin) {
    // The restriction is set before init(), so the network starts with the player's choice already
    // in force.
    plugin_.setGdprRestricted(!personalized);
    plugin_.init();
    plugin_.setListener(this);
}

UnityAdsHelper::~UnityAdsHelper() {
    plugin_.setListener(nullptr);
}

bool UnityAdsHelper::isAvailableRewarded() {
    return plugin_.isReady(kPlacement);
}

void UnityAdsHelper::watchRewardedVideo(RewardCallback callback) {
    if (!isAvailableRewarded()) {
        callback(false);
        return;
    }
    // A callback still waiting from an earlier request is answered with false before the new one
    // takes its place.
    answerPending(false);
    rewardCallback_ = std::move(callback);
    if (!plugin_.show(kPlacement)) {
        answerPending(false);
        return;
    }
    AnalyticsManager::logEvent(AnalyticsKey::unityAds, "show", kPlacement, 0);
}

void UnityAdsHelper::onUnityAdsReady(const std::string& placement) {
    AnalyticsManager::logEvent(AnalyticsKey::unityAds, "received", placement, 0);
    adReceived();
    debugLog("UnityAdsHelper", "=== UnityAdsHelper Received " + placement);
}

void UnityAdsHelper::onUnityAdsError(int error, const std::string& message) {
    AnalyticsManager::logEvent(AnalyticsKey::unityAds, "receiveError", message, 0);
    debugLog("UnityAdsHelper",
             "=== UnityAdsHelper Receive Error " + std::to_string(error) + ", " + message + ", ");
}

void UnityAdsHelper::onUnityAdsFinish(const std::string&, int finishState) {
    // Every finish state other than kFinishCompleted means no reward.
    answerPending(finishState == kFinishCompleted);
}
