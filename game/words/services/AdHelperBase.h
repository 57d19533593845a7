#pragma once

#include <functional>
#include <utility>

#include "game/words/services/AdProtocol.h"

// What the two network helpers share: the manager's ad-received callback and the caller waiting for the
// end of the video on screen.
class AdHelperBase : public AdProtocol {
  public:
    void setAdReceivedCallback(std::function<void()> callback) { adReceivedCallback_ = std::move(callback); }

  protected:
    void adReceived() {
        if (adReceivedCallback_)
            adReceivedCallback_();
    }
    // Hands the answer to the waiting caller, once.
    void answerPending(bool rewarded) {
        if (RewardCallback callback = std::exchange(rewardCallback_, nullptr))
            callback(rewarded);
    }

    std::function<void()> adReceivedCallback_;
    RewardCallback rewardCallback_;
};
