#pragma once

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "engine/scene/Node.h"
#include "game/app/VideoCoverNode.h"
#include "game/words/services/AdManager.h"

namespace game_testing {

// Whether the videos of both stand-in networks earn their reward from now on.
inline void setVideosRewarded(bool rewarded) {
    engine::AdMobPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
    engine::UnityAdsPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
}

// Both stand-in networks as never started and no ads manager yet: the next manager starts them on the clock
// then in force, so that no video an earlier test loaded or played is still ready or planned.
inline void resetVideoNetworks() {
    AdManager::resetInstance();
    engine::AdMobPlugin::instance().reset();
    engine::UnityAdsPlugin::instance().reset();
}

// The cover of the video on screen, on the scene; null when none is there.
inline VideoCoverNode* videoCoverOn(const engine::Node* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* cover = dynamic_cast<VideoCoverNode*>(child))
            return cover;
    }
    return nullptr;
}

}  // namespace game_testing
