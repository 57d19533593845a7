/*
 * Checks the five daily quests: how progress is counted and claimed, how it is kept as JSON in the
 * user defaults, and what a new day does to it. The manager reads the record when it is created
 * and then works from memory, writing the whole record back on a change. A test that prepares a
 * record must therefore store it before its first call to quests(), resetting any earlier instance
 * first. A new day clears the quests whose reward was claimed and lets the others carry on,
 * whether it arrives by timer, on return from the background or at launch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/UserDefaultsManager.h"
#include "game/progress/DailyQuestManager.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

// The fixture's clock starts at noon on day 200 of 2026, counted from 0, so midnight is 43200 s
// away.
constexpr int SECONDS_TO_MIDNIGHT_AT_NOON = 12 * 3600;

class DailyQuestTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        DailyQuestManager::resetInstance();
    }
    void TearDown() override {
        DailyQuestManager::resetInstance();
        ProgressTest::TearDown();
    }

    // Reads the text from the defaults and not from the manager, so a test can tell what was saved
    // from what is only in memory.
    static std::string stored() {
        return UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::dailyQuestJson, "");
    }
    // Does not touch a manager that already exists; it keeps the values it has loaded.
    static void store(const std::string& text) {
        UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::dailyQuestJson, text);
    }
    // The first call after a reset creates the manager, and with it loads the record and sets the
    // day timer from the current clock.
    static DailyQuestManager* quests() { return DailyQuestManager::getInstance(); }

    static void report(DailyQuestType type, int times) {
        for (int i = 0; i < times; ++i)
            quests()->updateQuest(type);
    }

    // The record of a day of the year; without a year, as records were kept before the year was stored.
    static std::string record(int day, const std::vector<std::pair<int, bool>>& quests,
                              std::optional<int> year = 2026) {
        // The keys stand in the order the manager writes them, because the result is compared with
        // the stored text character by character. A shorter list leaves out the last quests, which
        // then read as zero; more than five entries would run past this array.
        const char* keys[] = {"levelComplete", "defeatBosses", "buyEquipment", "useHint", "watchAd"};
        std::string text = "{\"dayOfYear\":" + std::to_string(day);
        if (year)
            text += ",\"year\":" + std::to_string(*year);
        for (size_t i = 0; i < quests.size(); ++i) {
            text += std::string(",\"") + keys[i] + "\":{\"value\":" + std::to_string(quests[i].first) +
                    ",\"claimed\":" + (quests[i].second ? "true" : "false") + "}";
        }
        return text + "}";
    }
};

TEST_F(DailyQuestTest, TypesHaveTheirTargetsRewardsKeysAndTexts) {
    struct Row {
        int type;
        int target;
        int rubies;
        const char* key;
        const char* name;
    };
    // The values 0 and 6 lie just outside the quests. They get a target of 0 and 10 rubies and
    // fall back to the key and text of the first quest.
    const std::vector<Row> rows{
        {1, 10, 5, "levelComplete", "Win 10 levels"}, {2, 2, 5, "defeatBosses", "Defeat 2 bosses"},
        {3, 3, 5, "buyEquipment", "Buy 3 items"},     {4, 10, 5, "useHint", "Use 10 hints"},
        {5, 3, 10, "watchAd", "Watch 3 videos"},      {0, 0, 10, "levelComplete", "Win 10 levels"},
        {6, 0, 10, "levelComplete", "Win 10 levels"},
    };
    for (const Row& row : rows) {
        const auto type = static_cast<DailyQuestType>(row.type);
        SCOPED_TRACE(row.type);
        EXPECT_EQ(dailyQuestTypeMaxValue(type), row.target);
        EXPECT_EQ(dailyQuestTypeRubyCount(type), row.rubies);
        EXPECT_EQ(dailyQuestTypeKey(type), row.key);
        EXPECT_EQ(dailyQuestTypeName(type), row.name);
    }
}

TEST_F(DailyQuestTest, EveryReportIsStoredAsCompactJsonInQuestOrder) {
    // Asking for a value creates the manager, and the next check shows that loading alone writes
    // nothing.
    EXPECT_EQ(quests()->getValue(DailyQuestType::watchAd), 0);
    EXPECT_EQ(stored(), "") << "a first start stores nothing";
    report(DailyQuestType::levelComplete, 2);
    report(DailyQuestType::defeatBosses, 2);
    quests()->claimReward(DailyQuestType::defeatBosses);
    EXPECT_EQ(
        stored(),
        "{\"dayOfYear\":200,\"year\":2026,\"levelComplete\":{\"value\":2,\"claimed\":false},"
        "\"defeatBosses\":{\"value\":2,\"claimed\":true},\"buyEquipment\":{\"value\":0,\"claimed\":false},"
        "\"useHint\":{\"value\":0,\"claimed\":false},\"watchAd\":{\"value\":0,\"claimed\":false}}");

    DailyQuestManager::resetInstance();
    relaunch();
    EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), 2);
    EXPECT_TRUE(quests()->isRewardClaimed(DailyQuestType::defeatBosses));
    EXPECT_TRUE(quests()->isQuestCompleted(DailyQuestType::defeatBosses));
    // The bosses are completed but already claimed, and the levels stand at 2 of 10, so no reward
    // is waiting.
    EXPECT_EQ(quests()->getRewardCount(), 0);
}

TEST_F(DailyQuestTest, AQuestAtItsTargetChangesAndStoresNothing) {
    report(DailyQuestType::levelComplete, 9);
    EXPECT_FALSE(quests()->isQuestCompleted(DailyQuestType::levelComplete));
    report(DailyQuestType::levelComplete, 1);
    EXPECT_TRUE(quests()->isQuestCompleted(DailyQuestType::levelComplete));
    EXPECT_EQ(quests()->getRewardCount(), 1);

    // A marker that is no valid record: if the extra report wrote anything, the text would be
    // replaced. The value stays 10 because memory is not read again from the defaults.
    store("untouched");
    report(DailyQuestType::levelComplete, 1);
    EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), 10);
    EXPECT_EQ(stored(), "untouched");

    // Reports of a value that is no quest neither count nor add a member to the record.
    quests()->updateQuest(static_cast<DailyQuestType>(6));
    quests()->claimReward(static_cast<DailyQuestType>(0));
    EXPECT_EQ(stored(), "untouched");
    EXPECT_EQ(quests()->getValue(static_cast<DailyQuestType>(6)), 0);
    // Progress 0 equals the target 0 of a value that is no quest, yet it must not count as
    // completed.
    EXPECT_FALSE(quests()->isQuestCompleted(static_cast<DailyQuestType>(0)));
    EXPECT_EQ(quests()->getRewardCount(), 1);
    // A valid claim forces the record to be written, so a member added by the two reports above
    // would show up in it.
    quests()->claimReward(DailyQuestType::levelComplete);
    const std::string text = stored();
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), 6) << "the record and its five quests";
}

TEST_F(DailyQuestTest, UnreadableOrOddlyShapedRecordsFallBackToZero) {
    struct Case {
        const char* text;
        int levelComplete;
        bool bossesClaimed;
    };
    // Faults are handled member by member: a number given as text reads as 0 and a claim given as
    // 1 as false, but the array in place of the levels does not spoil the claimed bosses beside
    // it. The last two records name day 200 without a year and still count as today, so their
    // values stay.
    const std::vector<Case> cases{
        {"", 0, false},
        {"{\"dayOfYear\":200,", 0, false},
        {"[1,2,3]", 0, false},
        {"7", 0, false},
        {"{}", 0, false},
        {"{\"dayOfYear\":\"200\",\"levelComplete\":{\"value\":\"4\"},\"defeatBosses\":{\"claimed\":1}}", 0,
         false},
        {"{\"dayOfYear\":200,\"levelComplete\":[4],\"defeatBosses\":{\"claimed\":true}}", 0, true},
        {"{\"dayOfYear\":200,\"levelComplete\":{\"value\":4,\"claimed\":false},\"extra\":1}", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The order matters: drop the old manager, store the text, and only then let the first
        // call below create a new one that reads it.
        DailyQuestManager::resetInstance();
        store(c.text);
        EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), c.levelComplete);
        EXPECT_EQ(quests()->isRewardClaimed(DailyQuestType::defeatBosses), c.bossesClaimed);
        EXPECT_EQ(quests()->getValue(DailyQuestType::watchAd), 0);
        report(DailyQuestType::watchAd, 1);
        // The record is rebuilt whole, for today, with unknown members dropped.
        EXPECT_EQ(stored().rfind("{\"dayOfYear\":200,\"year\":2026,\"levelComplete\":{\"value\":" +
                                     std::to_string(c.levelComplete),
                                 0),
                  0u);
        EXPECT_EQ(stored().find("extra"), std::string::npos);
    }
}

TEST_F(DailyQuestTest, MidnightRestartsClaimedQuestsAndKeepsTheRest) {
    // Only the bosses are claimed. The videos are complete at 3 of 3 but unclaimed, which is the
    // one waiting reward.
    store(record(200, {{7, false}, {2, true}, {0, false}, {0, false}, {3, false}}));
    EXPECT_EQ(quests()->getRewardCount(), 1);
    const std::string before = stored();

    runSeconds(SECONDS_TO_MIDNIGHT_AT_NOON + 4);
    EXPECT_EQ(stored(), before) << "not yet: the timer fires 5 s after midnight";
    runSeconds(1);
    // Just the claimed quest goes back to 0; the 7 levels and the 3 videos are carried into day
    // 201.
    EXPECT_EQ(stored(), record(201, {{7, false}, {0, false}, {0, false}, {0, false}, {3, false}}));
    EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 0);
    EXPECT_FALSE(quests()->isRewardClaimed(DailyQuestType::defeatBosses));
    EXPECT_EQ(quests()->getRewardCount(), 1) << "the unclaimed reward waits into the new day";

    // The timer arms itself again, so a second midnight without leaving the app resets too.
    report(DailyQuestType::defeatBosses, 2);
    quests()->claimReward(DailyQuestType::defeatBosses);
    // The last reset ran at 00:00:05, so a full day later is exactly the next firing.
    runSeconds(24 * 3600);
    EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 0);
    EXPECT_EQ(stored().rfind("{\"dayOfYear\":202,", 0), 0u);
}

TEST_F(DailyQuestTest, AMidnightPassedInTheBackgroundIsProcessedOnReturn) {
    report(DailyQuestType::defeatBosses, 2);
    quests()->claimReward(DailyQuestType::defeatBosses);
    quests()->applicationDidEnterBackground();
    // Noon plus 13 hours is 01:00 on day 201. The two application calls are made by hand, as the
    // app would make them around its time away.
    passSecondsAway(SECONDS_TO_MIDNIGHT_AT_NOON + 3600);
    quests()->applicationWillEnterForeground();

    EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 0);
    EXPECT_FALSE(quests()->isRewardClaimed(DailyQuestType::defeatBosses));
    EXPECT_EQ(stored().rfind("{\"dayOfYear\":201,", 0), 0u);
    // Completing it again today is claimable once more, and only once.
    report(DailyQuestType::defeatBosses, 3);
    // Three reports against a target of 2: the third is ignored, so the quest is complete and
    // counts once.
    EXPECT_EQ(quests()->getRewardCount(), 1);
    quests()->claimReward(DailyQuestType::defeatBosses);
    EXPECT_EQ(quests()->getRewardCount(), 0);

    // Back again on the same day: nothing resets.
    quests()->applicationDidEnterBackground();
    passSecondsAway(600);
    quests()->applicationWillEnterForeground();
    EXPECT_TRUE(quests()->isRewardClaimed(DailyQuestType::defeatBosses));
    // Leaving and returning must end with the day timer armed, or the next midnight in the
    // foreground would go unnoticed.
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled("dayTimerKey", quests()));
}

TEST_F(DailyQuestTest, ALaunchOnANewDayResetsInMemoryAndStoresWithTheNextChange) {
    const std::string yesterday = record(199, {{10, true}, {1, false}, {3, false}, {0, false}, {0, false}});
    store(yesterday);
    EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), 0);
    EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 1);
    EXPECT_TRUE(quests()->isQuestCompleted(DailyQuestType::buyEquipment));
    // The reset exists only in memory so far; the first report below writes it together with the
    // new day.
    EXPECT_EQ(stored(), yesterday);
    report(DailyQuestType::useHint, 1);
    EXPECT_EQ(stored(), record(200, {{0, false}, {1, false}, {3, false}, {1, false}, {0, false}}));
}

TEST_F(DailyQuestTest, TheSameDayOfTheYearAYearEarlierIsAnotherDay) {
    // Day 200 of 2025 has the same day number as today. Without comparing the year, the claimed
    // levels and bosses would stay claimed.
    store(record(200, {{10, true}, {2, true}, {1, false}}, 2025));
    EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), 0);
    EXPECT_FALSE(quests()->isRewardClaimed(DailyQuestType::defeatBosses));
    EXPECT_EQ(quests()->getValue(DailyQuestType::buyEquipment), 1);
    report(DailyQuestType::defeatBosses, 2);
    EXPECT_EQ(quests()->getRewardCount(), 1) << "the bosses can be done and paid again";
    EXPECT_EQ(stored(), record(200, {{0, false}, {2, false}, {1, false}, {0, false}, {0, false}}));
}

TEST_F(DailyQuestTest, AnOlderRecordWithTheDayAloneStillReads) {
    struct Case {
        int day;
        bool today;
    };
    // Without a year the day number alone decides. Day 364 is later than 200, so a different day
    // counts as new even when its number is higher, as with a record from the end of a year.
    for (const Case& c : {Case{200, true}, Case{199, false}, Case{364, false}}) {
        SCOPED_TRACE(c.day);
        DailyQuestManager::resetInstance();
        store(record(c.day, {{10, true}, {1, false}}, std::nullopt));
        EXPECT_EQ(quests()->isRewardClaimed(DailyQuestType::levelComplete), c.today);
        EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), c.today ? 10 : 0);
        EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 1);
        report(DailyQuestType::defeatBosses, 1);
        // The first write adds the year, so the record has it from then on.
        EXPECT_EQ(stored(),
                  record(200, {{c.today ? 10 : 0, c.today}, {2, false}, {0, false}, {0, false}, {0, false}}));
    }
}

TEST_F(DailyQuestTest, TheTurnOfTheYearLandsOnDayZero) {
    // The clock is moved before the first call to quests(), so the timer is set from 23:59 and not
    // from noon.
    clock_->setEpochMilliseconds(int64_t{1798761540} * 1000);  // 2026-12-31 23:59:00 UTC, day 364
    report(DailyQuestType::watchAd, 3);
    quests()->claimReward(DailyQuestType::watchAd);
    // 60 s to midnight and the 5 s after it, at which the timer fires.
    runSeconds(65);
    EXPECT_EQ(stored(), record(0, {{0, false}, {0, false}, {0, false}, {0, false}, {0, false}}, 2027));

    // A new manager has to accept day 0 as a real day and find the reset values in the record.
    DailyQuestManager::resetInstance();
    EXPECT_EQ(quests()->getValue(DailyQuestType::watchAd), 0);
}

TEST_F(DailyQuestTest, AStoredProgressAboveItsTargetIsNeverCompleted) {
    store(record(200, {{0, false}, {5, false}}));
    // Completion means being equal to the target, so 5 of 2 does not count. Such a value is not
    // held at the target either: the next report takes it to 6.
    EXPECT_FALSE(quests()->isQuestCompleted(DailyQuestType::defeatBosses));
    EXPECT_EQ(quests()->getRewardCount(), 0);
    report(DailyQuestType::defeatBosses, 1);
    EXPECT_EQ(quests()->getValue(DailyQuestType::defeatBosses), 6);

    DailyQuestManager::resetInstance();
    // The largest int: one more report must leave it as it is instead of wrapping round to a
    // negative value.
    store(record(200, {{2147483647, false}}));
    report(DailyQuestType::levelComplete, 1);
    EXPECT_EQ(quests()->getValue(DailyQuestType::levelComplete), 2147483647) << "no overflow";
    EXPECT_FALSE(quests()->isQuestCompleted(DailyQuestType::levelComplete));
}

}  // namespace
