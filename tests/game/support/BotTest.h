#pragma once

#include <string>
#include <vector>

#include "game/app/DebugLog.h"
#include "game/play/HintManager.h"
#include "game/play/Walker.h"
#include "game/play/WalkerGameBridge.h"

namespace bot_testing {

// A level fixture with the test bot playing through the game's bridge and the debug log's lines kept. The
// bot is switched off and let go before the level fixture tears the level down.
template <typename LevelTest>
class BotTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        Walker::getInstance()->setGame(&bridge_);
        setDebugLogSink([this](const std::string& tag, const std::string& text) { logged_.push_back(text); });
    }
    void TearDown() override {
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
        setDebugLogSink(nullptr);
        LevelTest::TearDown();
    }

    // Frames of 1/30 s until the bot has won a level or the time is up; a word search the bot waits for is
    // answered within the frame, so the run does not depend on the speed of the machine.
    bool playUntilWon(float seconds) {
        Walker::getInstance()->setup();
        const int won = Walker::getInstance()->getFinishedLevels();
        Walker::getInstance()->turnOn(true);
        for (float passed = 0; passed < seconds; passed += 1.0f / 30) {
            while (HintManager::getInstance()->getRunningSearches() > 0)
                LevelTest::step(0);
            LevelTest::step(1.0f / 30);
            if (Walker::getInstance()->getFinishedLevels() > won)
                return true;
        }
        return false;
    }

    // Stretches of 5 s until the bot has won a level or the time is up, its word searches answered as they
    // come; the number of levels it won.
    int levelsWonWithin(int seconds) {
        Walker::getInstance()->setup();
        const int won = Walker::getInstance()->getFinishedLevels();
        Walker::getInstance()->turnOn(true);
        for (int passed = 0; passed < seconds && Walker::getInstance()->getFinishedLevels() == won;
             passed += 5)
            LevelTest::advance(5);
        return Walker::getInstance()->getFinishedLevels() - won;
    }

    WalkerGameBridge bridge_;
    std::vector<std::string> logged_;
};

}  // namespace bot_testing
