/*
 * Checks which hints the home screen offers, in what order, and how the ones already shown are
 * remembered on the device. Each test puts the managers in a state (player level, exercise level,
 * a finished quest, a stored record), asks for the tips with a fake home screen as the anchor, and
 * compares texts, positions and the JSON left behind. Asking has a side effect: a tip that is
 * handed out goes into the record and does not come again, so the order of calls inside a test
 * matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeTipManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/ExercisesManager.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

// A home screen that only knows where its tips point.
class FakeTipAnchors : public HomeTipAnchorProtocol {
  public:
    // The x is ten times the type's number, so a position tells which tip it belongs to: type 2
    // lands at (20, 100).
    engine::Vec2 getWorldPosForTip(HomeTipType type) override {
        asked.push_back(type);
        return {10.0f * static_cast<float>(type), 100};
    }
    std::vector<HomeTipType> asked;
};

class HomeTipsTest : public progress_testing::ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Short texts under the real keys let the tests recognise a tip by its wording alone.
        writeResource("localization/en.json", R"({
            "APP_HINT_RULES": "rules tip", "GAME_RULE_LANGUAGES_TEXT": "languages tip",
            "APP_HINT_INVENTORY": "wardrobe tip", "APP_HINT_EXERCISES": "exercises tip",
            "APP_HINT_DAILY_QUEST": "quest tip"
        })");
        resetManagers();
    }
    void TearDown() override {
        resetManagers();
        ProgressTest::TearDown();
    }
    // Drops the instances in memory only. Values held by UserDefaultsManager stay, which is why
    // the level table below also clears them by hand.
    static void resetManagers() {
        HomeTipManager::resetInstance();
        ExercisesManager::resetInstance();
        DailyQuestManager::resetInstance();
        UserInfoManager::resetInstance();
    }

    static void setLevel(int level) {
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
    }
    // Sends as many updates as the quest's maximum value, so the quest is finished whatever that
    // maximum is.
    static void completeAQuest() {
        for (int i = 0; i < dailyQuestTypeMaxValue(DailyQuestType::defeatBosses); ++i)
            DailyQuestManager::getInstance()->updateQuest(DailyQuestType::defeatBosses);
    }
    static std::string storedRecord() {
        return engine::stringFromBytes(
            UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::homeTipJson, {}));
    }
    // Writes the raw text past the tip manager, so a test can also store broken JSON or the wrong
    // types.
    static void storeRecord(const std::string& text) {
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson,
                                                         engine::bytesFromString(text));
    }
    static std::vector<std::string> texts(const std::vector<TextTipData>& tips) {
        std::vector<std::string> found;
        for (const TextTipData& tip : tips)
            found.push_back(tip.text);
        return found;
    }

    FakeTipAnchors anchors;
};

TEST_F(HomeTipsTest, AFirstVisitShowsTheRulesAndLanguagesTipsOnceAndStoresThem) {
    // The exercises tip needs a level below the maximum, so this precondition keeps it out of the
    // expected list.
    ASSERT_TRUE(ExercisesManager::getInstance()->isMaxLevel());
    const std::vector<TextTipData> tips = HomeTipManager::getInstance()->tipsToShow(anchors);
    EXPECT_EQ(texts(tips), (std::vector<std::string>{"rules tip", "languages tip"}));
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].worldPosition, engine::Vec2(10, 100));
    EXPECT_EQ(tips[1].worldPosition, engine::Vec2(20, 100));
    EXPECT_EQ(anchors.asked, (std::vector<HomeTipType>{HomeTipType::RULES, HomeTipType::LANGUAGES}))
        << "only the tips shown need their place";
    EXPECT_EQ(storedRecord(), R"({"homeTips":[1,2]})");
    EXPECT_TRUE(HomeTipManager::getInstance()->tipsToShow(anchors).empty()) << "a second arrival";

    relaunch();
    // Without its instance the manager has no memory of the run, so an empty answer can only come
    // from the stored record.
    HomeTipManager::resetInstance();
    EXPECT_TRUE(HomeTipManager::getInstance()->tipsToShow(anchors).empty()) << "the record outlives the run";
}

TEST_F(HomeTipsTest, LaterTipsComeWhenTheirConditionsHold) {
    // Tips 1 and 2 count as shown already. Level 5 lies inside their window, so without this
    // record they would come back beside the wardrobe tip.
    storeRecord(R"({"homeTips":[1,2]})");
    setLevel(5);
    EXPECT_EQ(texts(HomeTipManager::getInstance()->tipsToShow(anchors)),
              std::vector<std::string>{"wardrobe tip"});
    // One step down takes the exercises off their maximum. The wardrobe tip was recorded by the
    // call above, so only the two new tips are expected.
    ExercisesManager::getInstance()->changeLevel(-1);
    completeAQuest();
    EXPECT_EQ(texts(HomeTipManager::getInstance()->tipsToShow(anchors)),
              (std::vector<std::string>{"exercises tip", "quest tip"}));
    EXPECT_EQ(storedRecord(), R"({"homeTips":[1,2,3,4,5]})");
}

TEST_F(HomeTipsTest, EachTipHasItsLevelWindow) {
    struct Case {
        int level;
        bool exercisesDown;
        bool questReward;
        std::vector<std::string> shown;
    };
    // The rows sit on the edges of the windows: rules and languages show at 1 and 10 but not at 0
    // or 11, the wardrobe at 3 and 100 but not at 2 or 101. The exercises tip also needs a lowered
    // level and is gone at 101, where the quest tip still shows.
    const std::vector<Case> cases{
        {1, false, false, {"rules tip", "languages tip"}},
        {2, true, false, {"rules tip", "languages tip", "exercises tip"}},
        {3, false, false, {"rules tip", "languages tip", "wardrobe tip"}},
        {10, false, true, {"rules tip", "languages tip", "wardrobe tip", "quest tip"}},
        {11, true, false, {"wardrobe tip", "exercises tip"}},
        {100, true, true, {"wardrobe tip", "exercises tip", "quest tip"}},
        {101, true, true, {"quest tip"}},
        {0, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each row starts from nothing: the instances go first, then the stored values, and only
        // then is the level set, on the new UserInfoManager.
        resetManagers();
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson, {});
        UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::dailyQuestJson, "");
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::exercisesData, {});
        setLevel(c.level);
        if (c.exercisesDown)
            ExercisesManager::getInstance()->changeLevel(-1);
        if (c.questReward)
            completeAQuest();
        EXPECT_EQ(texts(HomeTipManager::getInstance()->tipsToShow(anchors)), c.shown);
    }
    EXPECT_FALSE(homeTipTypeCanShow(HomeTipType::none));
    EXPECT_EQ(homeTipTypeText(HomeTipType::none), "");
    // A number without a tip of its own gets the rules text, while none gets an empty one.
    EXPECT_EQ(homeTipTypeText(static_cast<HomeTipType>(9)), "rules tip");
}

TEST_F(HomeTipsTest, StoredRecordsAreReadWithTypeChecksAndKeepTheirOtherMembers) {
    struct Case {
        const char* stored;
        std::vector<HomeTipType> read;
        const char* writtenWithTipFive;
    };
    // Only whole numbers that fit an int are read. In the mixed list 1, 4 and -7 survive, while
    // the string, the fraction, the null, the nested array and 99999999999 are dropped. A list of
    // another type, a root that is no object, or cut-off JSON reads as empty. Other members of a
    // valid object are written back unchanged.
    const std::vector<Case> cases{
        {R"({"homeTips":[2],"note":"kept","nested":{"a":[1]}})",
         {HomeTipType::LANGUAGES},
         R"({"homeTips":[2,5],"note":"kept","nested":{"a":[1]}})"},
        {R"({"note":1})", {}, R"({"note":1,"homeTips":[5]})"},
        {R"({"homeTips":[1,"2",3.5,null,[4],4,-7,99999999999]})",
         {HomeTipType::RULES, HomeTipType::EXERCISES, static_cast<HomeTipType>(-7)},
         R"({"homeTips":[1,4,-7,5]})"},
        {R"({"homeTips":{"0":1}})", {}, R"({"homeTips":[5]})"},
        {R"({"homeTips":"1,2"})", {}, R"({"homeTips":[5]})"},
        {R"([1,2])", {}, R"({"homeTips":[5]})"},
        {R"(7)", {}, R"({"homeTips":[5]})"},
        {R"({"homeTips":[1,2)", {}, R"({"homeTips":[5]})"},
        {"", {}, R"({"homeTips":[5]})"},
    };
    completeAQuest();
    // Level 500 is beyond the other tips' windows, but the finished quest still allows tip 5.
    setLevel(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeRecord(c.stored);
        HomeTipHelper helper;
        // The list has to be read first, because a successful canShowHomeTip adds the tip to the
        // record.
        EXPECT_EQ(helper.getHomeTips(), c.read);
        EXPECT_TRUE(helper.canShowHomeTip(HomeTipType::DAILY_QUEST));
        EXPECT_EQ(storedRecord(), c.writtenWithTipFive);
    }
}

}  // namespace
