#pragma once

#include "engine/platform/Device.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"

namespace game_testing {

// A fresh install in English for a home scene to open on.
inline void freshEnglishInstall() {
    engine::Device::instance().setLanguageOverride("en");
    LanguageManager::resetInstance();
    UserInfoManager::resetInstance();
    EquipmentManager::resetInstance();
    LivesManager::resetInstance();
}

// Drops the home scene's level maker, its managers and the language override, after the director is reset.
inline void clearHomeScene() {
    HomeScene::levelSceneMaker() = nullptr;
    LivesManager::resetInstance();
    EquipmentManager::resetInstance();
    UserInfoManager::resetInstance();
    engine::Device::instance().setLanguageOverride("");
}

}  // namespace game_testing
