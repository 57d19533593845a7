#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/MainThreadQueue.h"
#include "game/app/VideoCoverNode.h"
#include "game/words/services/AdHelperBase.h"
#include "game/words/services/AdManagerListener.h"

namespace engine {
class AdMobPlugin;
class SimulatedVideoNetwork;
class UnityAdsPlugin;
}  // namespace engine

// Rewarded videos of both networks behind one interface: AdMob first when ads may be personalised, Unity Ads
// first otherwise. While a video plays, a cover with its countdown stands on the running scene and takes
// every touch. Main thread only.
class AdManager final : public AdProtocol {
  public:
    // Created once the consent step has answered, so the networks start with the player's choice.
    static AdManager* getInstance();
    // The next getInstance builds a new manager, which starts the networks again.
    static void resetInstance();

    // A video whose end the network has not reported by then counts as failed, so that it blocks no later
    // video; rewarded videos run well under a minute.
    static constexpr double VIDEO_END_TIMEOUT_SECONDS = 120;

    // Starts both networks, reading the consent now.
    AdManager(engine::AdMobPlugin& adMob, engine::UnityAdsPlugin& unityAds);
    ~AdManager() override;

    bool isAvailableRewarded() override;
    // Answers false at once when no video is ready or one is already playing; otherwise once, when the video
    // ends or its time-out passes.
    void watchRewardedVideo(RewardCallback callback) override;

    void addListener(AdManagerListener* listener);
    void removeListener(AdManagerListener* listener);

    void giftAdWasOffered();
    bool isGiftAdAvailable();

  private:
    void adReceived();
    // Whether video number video still waits for its end.
    bool isPending(int video) const;
    // The end of video number video; later ends of a video already answered are ignored.
    void videoEnded(int video, bool rewarded);
    // While a video plays: the cover on the running scene, whichever it is, with the seconds the network has
    // left.
    void updateCover();
    void removeCover();
    void stopTimeout();
    // The music pauses while a video plays; the player's stored switch is never touched, so a video that
    // the system cuts short leaves the setting as it was.
    void pauseMusic();
    void resumeMusic();

    std::vector<std::unique_ptr<AdHelperBase>> helpers_;
    std::vector<const engine::SimulatedVideoNetwork*> networks_;
    std::vector<AdManagerListener*> listeners_;
    bool savedMusicOn_ = false;
    // The callback of the video playing now, and its number.
    RewardCallback pendingCallback_;
    int videoNumber_ = 0;
    engine::MainThreadQueue::PollerId timeoutPoller_ = 0;
    engine::RefPtr<VideoCoverNode> cover_;  // while a video plays
    // Lets an answer that comes after the manager is gone do nothing.
    std::shared_ptr<AdManager*> self_;
};
