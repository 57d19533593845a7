#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace progress_testing {

// 2026-07-20 12:00:00 UTC, day 200 of the year (counted from 0).
constexpr int64_t NOON_OF_DAY_200 = 1784548800;

// A fresh install with English interface texts for the keys the progression tables read, a manual
// clock at noon of day 200 in UTC (steady clock at 1000 s) and a frame loop with no timers.
class ProgressTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        clock_ = std::make_shared<engine::ManualClockSource>(NOON_OF_DAY_200 * 1000, 1000 * 1000);
        engine::Clock::instance().setSource(clock_);
        engine::Director::getInstance()->reset();
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            ::unsetenv(variable);
        engine::Device::instance().setLanguageOverride("en");
        writeResource("localization/en.json", R"({
            "COIN_ONE": "coin", "COIN_MANY": "coins",
            "HINT_ONE": "hint", "HINT_MANY": "hints",
            "MOVE_ONE": "move", "MOVE_MANY": "moves",
            "RUBY_ONE": "ruby", "RUBY_MANY": "rubies",
            "HOUR_ONE": "hour", "HOUR_MANY": "hours",
            "GAME_HINT_LETTER": "Joker", "GAME_HINT_WORD": "Word", "GAME_HINT_REFRESH": "New letters",
            "EQUIPMENT_BONUS_EVERY_LEVEL": "every level",
            "EQUIPMENT_BONUS_EVERY_LEVEL_FIRST_TRY": "for a first-try win",
            "EQUIPMENT_BONUS_RECOVERY_OF_LIVES": "faster lives",
            "EQUIPMENT_BONUS_CONTINUE_LEVEL": "Free continue, renewed after",
            "EQUIPMENT_BONUS_HINTS": "%d %s “%s” %s",
            "EQUIPMENT_BONUS_PERCENT": "+%d%% %s",
            "EQUIPMENT_BONUS_COINS": "coins",
            "EQUIPMENT_SHOP_ENABLED_LEVEL": "From level %d",
            "EQUIPMENT_SET_PIRATE": "Pirate set",
            "EQUIPMENT_ITEM_PIRATE_HAT": "Pirate hat",
            "EQUIPMENT_ITEM_TOURIST_SANDLAS": "Sandals",
            "EQUIPMENT_ITEM_JOKER_BOTS": "Jester boots",
            "CHARACTER_ITEM_TYPE_BOTS": "Boots",
            "DAILY_QUEST_LEVEL_COMPLETE_MANY": "Win %d levels",
            "DAILY_QUEST_DEFEAT_BOSSES_MANY": "Defeat %d bosses",
            "DAILY_QUEST_BUY_EQUIPMENT_MANY": "Buy %d items",
            "DAILY_QUEST_USE_HINT_MANY": "Use %d hints",
            "DAILY_QUEST_WATCH_AD_MANY": "Watch %d videos",
            "HOME_CHARACTER_SAY_NEED_EXERCISES": "Train me!"
        })");
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Clock::instance().setSource(nullptr);
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }

    // The application runs: both clocks move and the frame loop steps once a second.
    void runSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock_->advanceSeconds(1);
            engine::Director::getInstance()->step(1.0f);
        }
    }

    // The application is away: the clocks move, the frame loop does not.
    void passSecondsAway(int seconds) { clock_->advanceSeconds(seconds); }

    std::shared_ptr<engine::ManualClockSource> clock_;
};

}  // namespace progress_testing
