#pragma once

#include <functional>

// A source of rewarded videos.
class AdProtocol {
  public:
    using RewardCallback = std::function<void(bool rewarded)>;

    virtual ~AdProtocol() = default;
    virtual bool isAvailableRewarded() = 0;
    // The callback learns whether the video earned its reward.
    virtual void watchRewardedVideo(RewardCallback callback) = 0;
};
