#pragma once

#include <cstdlib>

#include "engine/platform/Device.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace progress_testing {

// A fresh install with English interface texts for the keys the progression tables read.
class ProgressTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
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
            "EQUIPMENT_BONUS_CONTINUE_LEVEL": "Free continue every",
            "EQUIPMENT_SHOP_ENABLED_LEVEL": "From level %d",
            "EQUIPMENT_SET_PIRATE": "Pirate set",
            "EQUIPMENT_ITEM_PIRATE_HAT": "Pirate hat",
            "EQUIPMENT_ITEM_TOURIST_SANDLAS": "Sandals",
            "EQUIPMENT_ITEM_JOKER_BOTS": "Jester boots",
            "CHARACTER_ITEM_TYPE_BOTS": "Boots",
            "HOME_CHARACTER_SAY_NEED_EXERCISES": "Train me!"
        })");
    }

    void TearDown() override {
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }
};

}  // namespace progress_testing
