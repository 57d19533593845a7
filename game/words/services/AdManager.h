#pragma once

#include <memory>
#include <vector>

#include "game/words/services/AdHelperBase.h"
#include "game/words/services/AdManagerListener.h"

namespace engine {
class AdMobPlugin;
class UnityAdsPlugin;
}  // namespace engine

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

    void giftAdWasOffered();
    bool isGiftAdAvailable();

  private:
    void adReceived();
    // The music pauses while a video plays; the player's stored switch is never touched, so a video that
    // the system cuts short leaves the setting as it was.
    void pauseMusic();
    void resumeMusic();

    std::vector<std::unique_ptr<AdHelperBase>> helpers_;
    std::vector<AdManagerListener*> listeners_;
    bool savedMusicOn_ = false;
    bool videoPlaying_ = false;
    // Lets an answer that comes after the manager is gone do nothing.
    std::shared_ptr<AdManager*> self_;
};
