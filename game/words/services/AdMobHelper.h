/*
 * Joins two roles: callers see a source of rewarded videos, while the plugin sees a listener whose
 * events decide the answer.
 */
#pragma once

#include "engine/plugins/AdMobPlugin.h"
#include "game/words/services/AdHelperBase.h"

// Rewarded videos of the AdMob network (ad "rewarded").
class AdMobHelper final : public AdHelperBase, public engine::AdMobListener {
  public:
    static constexpr int kAutoCacheDelay = 60;

    // Starts the network: personalised ads only when allowed.
    AdMobHelper(engine::AdMobPlugin& plugin, bool personalized);
    ~AdMobHelper() override;

    bool isAvailableRewarded() override;
    void watchRewardedVideo(RewardCallback callback) override;

    void onAdLoaded(const std::string& adName) override;
    void onAdLoadError(const std::string& adName, const std::string& message) override;
    void onRewarded(const std::string& adName, const std::string& currency, double amount) override;
    void onAdDismissed(const std::string& adName) override;

  private:
    // Not owned, and still used in the destructor, so the plugin must outlive the helper.
    engine::AdMobPlugin& plugin_;
    // Whether the current video has earned its reward; each new show starts from false.
    bool rewarded_ = false;
};
