#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/plugins/PlayGamesPlugin.h"
#include "game/app/GameData.h"

// Signs in to the play-games service, uploads the save record under this device's saved-game name and,
// at start-up, finds the best saved game of the account.
class PlayServicesHelper : public engine::PlayGamesListener {
  public:
    using GameDataAnswer = std::function<void(bool found, const GameData& gameData)>;

    // How long a start-up request waits for the service before it is answered with what is known.
    static constexpr double ANSWER_TIMEOUT_SECONDS = 20;

    PlayServicesHelper();
    ~PlayServicesHelper() override;
    PlayServicesHelper(const PlayServicesHelper&) = delete;
    PlayServicesHelper& operator=(const PlayServicesHelper&) = delete;

    // Uploads while signed in; otherwise does nothing.
    void saveGameData(const engine::Bytes& bytes);
    // Signs in and answers once: with the best saved game after the account's list has loaded, with
    // nothing new when sign-in does not complete or the time-out passes first.
    void getLatestGameData(GameDataAnswer answer);

    // The best saved game of a list that ended while no start-up answer was awaited (after the time-out, or
    // from a later sign-in), once; false when none came since the last take.
    bool takeLateGameData(GameData& gameData);

    const std::string& getDeviceName() const { return deviceName_; }

    void onConnectionStatusChanged(int status) override;
    void onLoadGameData(const engine::SavedGame* game, const std::string& error) override;

  private:
    void loadDeviceName();
    static std::string generateDeviceName();
    void processGameData(const engine::SavedGame& game);
    void answerPending();
    void startTimeout();
    void stopTimeout();

    std::string deviceName_;
    GameDataAnswer pendingAnswer_;
    GameData bestGameData_;
    int bestLevel_ = 0;
    int64_t bestTime_ = 0;
    bool lateGameData_ = false;
    int64_t timeoutAtMilliseconds_ = 0;
    engine::MainThreadQueue::PollerId timeoutPoller_ = 0;
};
