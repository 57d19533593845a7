#pragma once

#include "game/play/WalkerGameProtocol.h"

// The test bot's view of the running game: the play manager's level, the save record, money and hints.
class WalkerGameBridge : public WalkerGameProtocol {
  public:
    WalkerGameSceneProtocol* walkerGameScene() override;
    int walkerLevel() override;
    int walkerDifficulty(int level) override;
    std::string walkerTasksInfo() override;
    int walkerContinuePrice() override;
    int walkerContinuesPaid() override;
    void walkerAddRubies(int count) override;
    void walkerAddWordHint() override;
    int walkerCoins() override;
};
