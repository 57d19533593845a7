/*
 * Checks the texts that analytics categories turn into, and that the manager starts the plugin and
 * hands events and screens on as they were given.
 */
#include <gtest/gtest.h>

#include "game/words/services/AnalyticsManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

TEST(AnalyticsKeyTest, CategoryTexts) {
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::none), "");
    // Values without a text, here 37 and -1, give an empty string, so a bad cast does not fail.
    EXPECT_EQ(analyticsKeyString(static_cast<AnalyticsKey>(37)), "");
    EXPECT_EQ(analyticsKeyString(static_cast<AnalyticsKey>(-1)), "");
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::coveredNodeIsNotGameNodeError),
              "CoveredNodeIsNotGameNodeError");
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::coveredNodeIsNotGameNodeError).size(), 29u);
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::error), "Error");
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::gdpr), "GDPR");
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::vectorSafeElement), "VectorSafeElement");
    EXPECT_EQ(analyticsKeyString(AnalyticsKey::impossibleError), "ImpossibleError");
}

using AnalyticsManagerTest = game_testing::GameTest;

TEST_F(AnalyticsManagerTest, StartsThePluginRestrictedAndForwardsUnchanged) {
    // This call alone must start the plugin, already restricted, before anything is logged.
    AnalyticsManager::getInstance();
    EXPECT_TRUE(engine::AnalyticsPlugin::instance().isStarted());
    EXPECT_TRUE(engine::AnalyticsPlugin::instance().gdprRestricted());

    AnalyticsManager::logEvent(AnalyticsKey::music, "off", "", 0);
    // Non-ASCII text must arrive unchanged.
    AnalyticsManager::logEvent(AnalyticsKey::wrongWord, "ru", "ёжик", 0);
    AnalyticsManager::logScreen("home");
    // The repeated screen is not merged with the one before: two events and two screens make the
    // four records below.
    AnalyticsManager::logScreen("home");

    const auto& records = engine::AnalyticsPlugin::instance().records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].category, "Music");
    EXPECT_EQ(records[0].action, "off");
    EXPECT_EQ(records[0].label, "");
    EXPECT_EQ(records[0].value, 0);
    EXPECT_EQ(records[1].label, "ёжик");
    EXPECT_EQ(records[2].type, engine::AnalyticsRecord::Type::Screen);
    EXPECT_EQ(records[3].screen, "home");
}

}  // namespace
