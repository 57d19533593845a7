#pragma once

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"

namespace game_testing {

// Whether the videos of both stand-in networks earn their reward from now on.
inline void setVideosRewarded(bool rewarded) {
    engine::AdMobPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
    engine::UnityAdsPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
}

}  // namespace game_testing
