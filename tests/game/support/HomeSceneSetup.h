#pragma once

#include "engine/platform/Device.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/home/HomeScene.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/ExercisesManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"

namespace game_testing {

// Drops the managers the home screen and its scenes use, and every queued phrase.
inline void resetHomeManagers() {
    ExercisesManager::resetInstance();
    DailyQuestManager::resetInstance();
    LivesManager::resetInstance();
    EquipmentManager::resetInstance();
    MoneyManager::resetInstance();
    UserInfoManager::resetInstance();
    while (CharacterPhraseQueue::takePhrase()) {
    }
}

// A fresh install in English for a home scene to open on.
inline void freshEnglishInstall() {
    engine::Device::instance().setLanguageOverride("en");
    LanguageManager::resetInstance();
    resetHomeManagers();
}

// Drops the home scene's level maker, its managers and the language override, after the director is reset.
inline void clearHomeScene() {
    HomeScene::levelSceneMaker() = nullptr;
    resetHomeManagers();
    engine::Device::instance().setLanguageOverride("");
}

}  // namespace game_testing
