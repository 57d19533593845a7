#pragma once

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "engine/scene/Node.h"
#include "game/app/VideoCoverNode.h"

namespace game_testing {

// Whether the videos of both stand-in networks earn their reward from now on.
inline void setVideosRewarded(bool rewarded) {
    engine::AdMobPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
    engine::UnityAdsPlugin::instance().setOptions({.closeWithoutReward = !rewarded});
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
