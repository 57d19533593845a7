#pragma once

#include "engine/plugins/SimulatedVideoNetwork.h"

namespace engine {

class UnityAdsListener {
  public:
    static constexpr int kFinishError = 0;
    static constexpr int kFinishSkipped = 1;
    static constexpr int kFinishCompleted = 2;

    virtual ~UnityAdsListener() = default;
    virtual void onUnityAdsReady(const std::string& placement) {}
    virtual void onUnityAdsError(int error, const std::string& message) {}
    virtual void onUnityAdsStart(const std::string& placement) {}
    virtual void onUnityAdsFinish(const std::string& placement, int finishState) {}
};

// Stand-in of the Unity Ads network; nothing is requested from anywhere. Placement "rewardedVideo" becomes
// ready options().loadSeconds after init(); a shown video reports onUnityAdsStart on the next drain, then
// after kVideoSeconds onUnityAdsFinish with kFinishCompleted (kFinishSkipped with closeWithoutReward), and
// the placement is ready again loadSeconds later.
class UnityAdsPlugin : public SimulatedVideoNetwork {
  public:
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr int kNoFillError = 1;

    static UnityAdsPlugin& instance();
    explicit UnityAdsPlugin(MainThreadQueue& queue = MainThreadQueue::instance());

    void init() { startNetwork(); }
    void setListener(UnityAdsListener* listener) { listener_ = listener; }
    bool isReady(const std::string& placement) const { return isUnitReady(placement); }
    bool show(const std::string& placement) { return beginVideo(placement); }

  private:
    void reportLoaded(const std::string& unit) override;
    void reportLoadFailed(const std::string& unit) override;
    void reportVideoStarted(const std::string& unit) override;
    void reportVideoEnded(const std::string& unit, bool rewarded) override;
    double reloadSeconds() const override { return options().loadSeconds; }

    UnityAdsListener* listener_ = nullptr;
};

}  // namespace engine
