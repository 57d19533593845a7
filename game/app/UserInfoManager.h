#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/app/AppChangeStateProtocol.h"
#include "game/app/GameData.h"
#include "game/app/GameDataProtocol.h"

class PlayServicesHelper;

// The holders of values copied from the save record, told in this order after a restore.
enum class GameDataListener {
    money = 0,
    hint = 1,
    equipment = 2,
};

// Holds the one live save record: stores it, uploads it and restores it at start-up.
class UserInfoManager final : public AppChangeStateProtocol {
  public:
    static UserInfoManager* getInstance();
    // Drops the manager; the next use starts again from a record of defaults.
    static void resetInstance();

    GameData* gameData() { return &gameData_; }
    PlayServicesHelper* playServicesHelper() { return playServicesHelper_.get(); }

    // Stores the record and, when toCloud, uploads the same bytes (only while signed in).
    void saveGameData(bool toCloud);
    // Loads the stored record, then asks the cloud for a copy that is at least as far; the callback runs
    // once, after the listeners were told, also when the cloud does not answer in time.
    void loadGameDataAsync(std::function<void()> callback);

    // Takes a cloud record that arrived after the start-up restore had answered, when its level is further
    // than the live record's; the listeners are told. True when it was taken. Called on arrival at home.
    bool takeLateCloudRecord();

    // A manager that copies values from the record; null unregisters.
    void setGameDataListener(GameDataListener slot, GameDataProtocol* listener);

    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override {}

  private:
    UserInfoManager();
    ~UserInfoManager();

    void tellGameDataListeners();

    GameData gameData_;
    std::unique_ptr<PlayServicesHelper> playServicesHelper_;
    std::map<GameDataListener, GameDataProtocol*> gameDataListeners_;
};
