/*
 * Keeps the live save record in step with the local store and the cloud. Start-up loads the local
 * bytes first and then lets the cloud answer replace them by level; a later answer can still be
 * taken by takeLateCloudRecord(). Both paths end by telling the registered listeners to refresh
 * their copies. Going to the background saves locally and to the cloud.
 */
#include "game/app/UserInfoManager.h"

#include "game/app/UserDefaultsManager.h"
#include "game/words/services/PlayServicesHelper.h"

namespace {

UserInfoManager* instance = nullptr;

}  // namespace

UserInfoManager* UserInfoManager::getInstance() {
    if (!instance)
        instance = new UserInfoManager();
    return instance;
}

void UserInfoManager::resetInstance() {
    // Pointers from getInstance() and gameData() dangle after this, and the listener registrations
    // are lost with the manager.
    delete instance;
    instance = nullptr;
}

UserInfoManager::UserInfoManager() : playServicesHelper_(std::make_unique<PlayServicesHelper>()) {}

// Defined here because unique_ptr needs the complete PlayServicesHelper to delete it, and the
// header only declares that class.
UserInfoManager::~UserInfoManager() = default;

void UserInfoManager::saveGameData(bool toCloud) {
    const engine::Bytes bytes = gameData_.getData();
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::gameData, bytes);
    if (toCloud)
        playServicesHelper_->saveGameData(bytes);
}

void UserInfoManager::loadGameDataAsync(std::function<void()> callback) {
    gameData_.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    playServicesHelper_->getLatestGameData([this, callback](bool found, const GameData& remote) {
        GameData candidate = remote;
        // A tie goes to the cloud: with both at level 12 the remote record replaces the local one.
        if (found && candidate.getLevel() >= gameData_.getLevel())
            gameData_ = candidate;
        tellGameDataListeners();
        if (callback)
            callback();
    });
}

bool UserInfoManager::takeLateCloudRecord() {
    GameData late;
    // Unlike at start-up, a tie keeps the live record: a late level 12 does not replace a live
    // level 12.
    if (!playServicesHelper_->takeLateGameData(late) || late.getLevel() <= gameData_.getLevel())
        return false;
    gameData_ = late;
    tellGameDataListeners();
    return true;
}

void UserInfoManager::tellGameDataListeners() {
    // The copy keeps the loop valid when a listener registers or unregisters during its refresh.
    const auto listeners = gameDataListeners_;
    for (const auto& [slot, listener] : listeners)
        listener->refreshGameData();
}

void UserInfoManager::setGameDataListener(GameDataListener slot, GameDataProtocol* listener) {
    if (listener) {
        // The pointer is not owned; a listener must unregister with null before it is destroyed.
        gameDataListeners_[slot] = listener;
    } else {
        gameDataListeners_.erase(slot);
    }
}

void UserInfoManager::applicationDidEnterBackground() {
    saveGameData(true);
}
