#pragma once

#include "engine/plugins/SimulatedVideoNetwork.h"

namespace engine {

class AdMobListener {
  public:
    virtual ~AdMobListener() = default;
    virtual void onAdLoaded(const std::string& adName) {}
    virtual void onAdLoadError(const std::string& adName, const std::string& message) {}
    // The video now covers the screen.
    virtual void onAdShown(const std::string& adName) {}
    virtual void onRewarded(const std::string& adName, const std::string& currency, double amount) {}
    virtual void onAdDismissed(const std::string& adName) {}
};

// Stand-in of the AdMob rewarded-video network; no ad is requested from anywhere. Ad "rewarded" loads
// options().loadSeconds after init(); a shown video reports, on the drains that follow: onAdShown at once,
// then after kVideoSeconds onRewarded (unless closeWithoutReward) and onAdDismissed; the next ad of that name
// loads after the auto-cache delay.
class AdMobPlugin : public SimulatedVideoNetwork {
  public:
    static constexpr const char* kRewardedAdName = "rewarded";
    static constexpr const char* kRewardCurrency = "reward";

    static AdMobPlugin& instance();
    explicit AdMobPlugin(MainThreadQueue& queue = MainThreadQueue::instance());

    // Starts once; later calls do nothing.
    void init() { startNetwork(); }
    void setListener(AdMobListener* listener) { listener_ = listener; }
    void setAutoCacheDelay(int seconds) { autoCacheDelaySeconds_ = seconds; }
    int autoCacheDelay() const { return autoCacheDelaySeconds_; }
    bool isAvailable(const std::string& adName) const { return isUnitReady(adName); }
    // false (and nothing is reported) when the ad is not ready.
    bool show(const std::string& adName) { return beginVideo(adName); }

  private:
    void reportLoaded(const std::string& unit) override;
    void reportLoadFailed(const std::string& unit) override;
    void reportVideoStarted(const std::string& unit) override;
    void reportVideoEnded(const std::string& unit, bool rewarded) override;
    double reloadSeconds() const override { return autoCacheDelaySeconds_; }

    AdMobListener* listener_ = nullptr;
    int autoCacheDelaySeconds_ = 0;
};

}  // namespace engine
