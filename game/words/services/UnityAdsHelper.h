#pragma once

#include "engine/plugins/UnityAdsPlugin.h"
#include "game/words/services/AdHelperBase.h"

// Rewarded videos of the Unity Ads network (placement "rewardedVideo").
class UnityAdsHelper final : public AdHelperBase, public engine::UnityAdsListener {
  public:
    // Starts the network: personalised ads only when allowed.
    UnityAdsHelper(engine::UnityAdsPlugin& plugin, bool personalized);
    ~UnityAdsHelper() override;

    bool isAvailableRewarded() override;
    void watchRewardedVideo(RewardCallback callback) override;

    void onUnityAdsReady(const std::string& placement) override;
    void onUnityAdsError(int error, const std::string& message) override;
    void onUnityAdsFinish(const std::string& placement, int finishState) override;

  private:
    engine::UnityAdsPlugin& plugin_;
};
