#pragma once

#include <string>

class WalkerGameSceneProtocol;

// What the test bot reads and changes of the game outside the level scene: the play manager's level, the
// player's money and hints.
class WalkerGameProtocol {
  public:
    virtual ~WalkerGameProtocol() = default;

    // The play manager's level scene; null when there is none.
    virtual WalkerGameSceneProtocol* walkerGameScene() = 0;
    // The save record's level.
    virtual int walkerLevel() = 0;
    virtual int walkerDifficulty(int level) = 0;
    // The description of the level's tasks and barriers.
    virtual std::string walkerTasksInfo() = 0;
    // Rubies a continue costs now.
    virtual int walkerContinuePrice() = 0;
    // Continues paid in this attempt.
    virtual int walkerContinuesPaid() = 0;
    virtual void walkerAddRubies(int count) = 0;
    virtual void walkerAddWordHint() = 0;
    virtual int walkerCoins() = 0;
};
