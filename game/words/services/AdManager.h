#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/words/services/AdHelperBase.h"
#include "game/words/services/AdManagerListener.h"

namespace engine {
class AdMobPlugin;
class UnityAdsPlugin;
}  // namespace engine

// How a video silences the music while it plays: the switch is read before and set back after, and never
// stored, so a video cut short by the system leaves the player's setting as it was.
struct VideoMusicSwitch {
    std::function<bool()> isOn;
    std::function<void(bool on)> set;
};

// Rewarded videos of both networks behind one interface: AdMob first when ads may be personalised, Unity Ads
// first otherwise. Main thread only.
class AdManager final : public AdProtocol {
  public:
    // Created once the consent step has answered, so the networks start with the player's choice.
    static AdManager* getInstance();

    // Starts both networks, reading the consent now.
    AdManager(engine::AdMobPlugin& adMob, engine::UnityAdsPlugin& unityAds);
    ~AdManager() override;

    bool isAvailableRewarded() override;
    // Answers false at once when no video is ready or one is already playing; otherwise once the video ends.
    void watchRewardedVideo(RewardCallback callback) override;

    void addListener(AdManagerListener* listener);
    void removeListener(AdManagerListener* listener);
    void setMusicSwitch(VideoMusicSwitch musicSwitch) { musicSwitch_ = std::move(musicSwitch); }

    void giftAdWasOffered();
    bool isGiftAdAvailable();

  private:
    void adReceived();

    std::vector<std::unique_ptr<AdHelperBase>> helpers_;
    std::vector<AdManagerListener*> listeners_;
    bool savedMusicOn_ = false;
    bool videoPlaying_ = false;
    VideoMusicSwitch musicSwitch_;
    // Lets an answer that comes after the manager is gone do nothing.
    std::shared_ptr<AdManager*> self_;
};
