/*
 * Answers the test bot by forwarding each call to the singleton that owns the value. It keeps no
 * state of its own, so every answer is read from the managers at the moment of the call.
 */
#include "game/play/WalkerGameBridge.h"

#include "game/app/GameDataType.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/PlayScene.h"
#include "game/play/WalkerGameSceneProtocol.h"

WalkerGameSceneProtocol* WalkerGameBridge::walkerGameScene() {
    // The cast yields null both when no scene is set and when the scene does not implement the
    // bot's protocol, so callers have to test the result.
    return dynamic_cast<WalkerGameSceneProtocol*>(GamePlayManager::getInstance()->gameScene);
}

int WalkerGameBridge::walkerLevel() {
    return UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
}

int WalkerGameBridge::walkerDifficulty(int level) {
    return GamePlayFactory::getInstance()->difficultyFromLevel(level);
}

std::string WalkerGameBridge::walkerTasksInfo() {
    GamePlayManager* manager = GamePlayManager::getInstance();
    return GamePlayFactory::getInstance()->getInfo(manager->getTasks(), manager->getBarriers());
}

int WalkerGameBridge::walkerContinuePrice() {
    return GamePlayManager::getInstance()->increaseLimitPrice();
}

int WalkerGameBridge::walkerContinuesPaid() {
    // The multiplier stands one above the number of continues: at 1 none has been paid, at 3 two
    // have.
    return GamePlayManager::getInstance()->increaseLimitMultiplier - 1;
}

void WalkerGameBridge::walkerAddRubies(int count) {
    MoneyManager::getInstance()->add(MoneyType::ruby, count);
}

void WalkerGameBridge::walkerAddWordHint() {
    HintManager::getInstance()->addHints(HintType::word, 1);
}

int WalkerGameBridge::walkerCoins() {
    return MoneyManager::getInstance()->getCount(MoneyType::coins);
}
