/*
 * Checks which tutorial tips a level shows, where they point, and that the record of tips already
 * shown outlives the manager. The manager is a singleton that reads its record from user defaults,
 * so the fixture drops the instance around each test, and tests drop it again to imitate a new
 * launch. Asking whether a tip can be shown is not a plain query: a true answer also writes the
 * tip into the stored JSON, so the order of calls within a test decides the later answers. The
 * expected first levels come from the game's own level composition.
 */
#include <gtest/gtest.h>

#include "game/app/UserDefaultsManager.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/HintType.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using play_testing::ScriptedTask;

class GamePlayTipsTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // Some tests compare whole English sentences, so the app language is fixed before a tip
        // text is requested.
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::app);
        GamePlayTipsManager::resetInstance();
        GamePlayManager::getInstance()->gameScene = &playScene;
    }
    void TearDown() override {
        GamePlayTipsManager::resetInstance();
        PlayTest::TearDown();
    }

    // Returns the raw JSON text, so comparisons against it also pin the member order and the
    // absence of spaces.
    static std::string storedRecord() {
        return engine::stringFromBytes(
            UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameTipJson, {}));
    }
    // Writes behind the manager's back; the tests reset the instance afterwards so that a new one
    // reads this text.
    static void storeRecord(const std::string& text) {
        UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::gameTipJson,
                                                         engine::bytesFromString(text));
    }
    static GamePlayTipsManager* tips() { return GamePlayTipsManager::getInstance(); }
    static std::vector<std::string> texts(const std::vector<TextTipData>& list) {
        std::vector<std::string> found;
        for (const TextTipData& tip : list)
            found.push_back(tip.text);
        return found;
    }

    play_testing::FakePlayScene playScene;
};

TEST_F(GamePlayTipsTest, FirstLevelsOfTheKindsFollowTheComposition) {
    // The built English texts describe the kinds.
    ASSERT_FALSE(taskTypeDescription(TaskType::Tiles).empty());
    const auto& taskLevels = tips()->getTaskLevels();
    EXPECT_EQ(taskLevels.at(TaskType::Tiles), 1);
    EXPECT_EQ(taskLevels.at(TaskType::Gold), 2);
    EXPECT_EQ(taskLevels.at(TaskType::Trash), 3);
    EXPECT_EQ(taskLevels.at(TaskType::Pearl), 5);
    // The latest first level checked here, which shows that the search through the levels goes at
    // least this far.
    EXPECT_EQ(taskLevels.at(TaskType::MultiHit), 403);
    // Word tasks are kept in a map of their own, checked next, where this kind starts at level 1.
    EXPECT_EQ(taskLevels.count(TaskType::WordsMinLength), 0u);
    // Every explained kind turns up in some level.
    EXPECT_EQ(taskLevels.size(), 12u);
    const auto& wordLevels = tips()->getWordTaskLevels();
    EXPECT_EQ(wordLevels.at(TaskType::WordsMinLength), 1);
    EXPECT_EQ(wordLevels.at(TaskType::WordsContain), 3);
    EXPECT_EQ(wordLevels.at(TaskType::LetterCount), 4);
    EXPECT_EQ(wordLevels.at(TaskType::WordsExactLength), 7);
    EXPECT_EQ(wordLevels.size(), 6u);
    const auto& barrierLevels = tips()->getBarrierLevels();
    EXPECT_EQ(barrierLevels.at(BarrierType::Wall), 7);
    // Trash is met as a task from level 3 and has no entry among the barriers.
    EXPECT_EQ(barrierLevels.count(BarrierType::Trash), 0u);
    EXPECT_EQ(barrierLevels.size(), 5u);
    // Confirms that the factory really puts each kind into the level noted for it. This alone
    // would not prove that the level is the first one; the fixed numbers above do that for the
    // kinds they name.
    for (const auto& [type, level] : taskLevels) {
        const auto kinds = GamePlayFactory::getInstance()->taskTypes(level);
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), type), kinds.end());
    }
}

TEST_F(GamePlayTipsTest, LevelOneShowsItsTwoTipsOnceAndTheTilesTipWhereTheTilesAre) {
    // The scripted task covers the single cell {2, 3}, which comes out as world position (200,
    // 300) in the tiles tip below. The creator has to be registered before the level is
    // configured, because a task tip needs an object on the board to point at.
    taskTypeSetCreator(TaskType::Tiles, [] {
        auto* task = static_cast<ScriptedTask*>(ScriptedTask::make());
        task->cells = {{2, 3}};
        return static_cast<BaseTask*>(task);
    });
    setLevel(1);
    GamePlayManager::getInstance()->config(1);
    const std::vector<TextTipData> first = tips()->gameNodeTipsForLevel(1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].text,
              "Tap here to enter your word. Make words of 3 or more letters to finish the level's tasks.");
    EXPECT_EQ(first[0].worldPosition, engine::Vec2(1, -1));
    EXPECT_EQ(first[1].text, LanguageManager::getString("GAME_TIP_WORD_COUNT_LIMIT"));
    EXPECT_EQ(first[2].text, taskTypeDescription(TaskType::Tiles));
    EXPECT_EQ(first[2].worldPosition, engine::Vec2(200, 300));
    // Fetching the tips has already recorded them: 1 and 2 are the two game tips, 8 is the tiles
    // kind.
    EXPECT_EQ(storedRecord(), R"({"gameTips":[1,2],"taskTips":[8],"barrierTips":[]})");
    EXPECT_TRUE(tips()->gameNodeTipsForLevel(1).empty());
    EXPECT_EQ(tips()->wordTaskFirstTimeForLevel(1), TaskType::WordsMinLength);
    // A word task is announced once as well, so the second call for the same level gets None.
    EXPECT_EQ(tips()->wordTaskFirstTimeForLevel(1), TaskType::None);

    // Another launch remembers.
    GamePlayTipsManager::resetInstance();
    EXPECT_TRUE(tips()->gameNodeTipsForLevel(1).empty());
}

TEST_F(GamePlayTipsTest, TheFirstRecordedTipIsStoredExactly) {
    EXPECT_TRUE(tips()->getTips().canShowGameTip(GameTipType::enterWord));
    EXPECT_EQ(storedRecord(), R"({"gameTips":[1],"taskTips":[],"barrierTips":[]})");
}

TEST_F(GamePlayTipsTest, LevelTwoShowsTheThreeHintTipsInOrder) {
    const std::vector<TextTipData> list = tips()->gameNodeTipsForLevel(2);
    // Stops the test before the indexing below if a tip is missing; the exact count follows at the
    // end.
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0].text, gameTipTypeText(GameTipType::anyLetterHint));
    EXPECT_EQ(list[1].text, "The “Word” hint types a whole word for you.");
    EXPECT_EQ(list[2].text, gameTipTypeText(GameTipType::refreshLettersHint));
    // Gold, the kind first met in level 2, has no object on a board here: recorded, not shown.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_FALSE(tips()->getTips().canShowTaskTip(TaskType::Gold));
    EXPECT_EQ(gameTipTypeText(GameTipType::none), "");
}

TEST_F(GamePlayTipsTest, AHintTipShownEarlierIsNotDueAgain) {
    EXPECT_TRUE(tips()->canShowGameTipEarlier(GameTipType::anyLetterHint, 1));
    EXPECT_FALSE(tips()->canShowGameTipEarlier(GameTipType::anyLetterHint, 1));
    // Level 5 lies beyond level 1, where this tip belongs. The refusal leaves no record, since the
    // ordinary query on the next line still answers true.
    EXPECT_FALSE(tips()->canShowGameTipEarlier(GameTipType::enterWord, 5));
    EXPECT_TRUE(tips()->getTips().canShowGameTip(GameTipType::enterWord));
    // The letter hint tip was recorded by the early showing, so level 2 is left with the other
    // two, still in their usual order.
    EXPECT_EQ(texts(tips()->gameNodeTipsForLevel(2)),
              (std::vector<std::string>{gameTipTypeText(GameTipType::wordHint),
                                        gameTipTypeText(GameTipType::refreshLettersHint)}));
}

TEST_F(GamePlayTipsTest, UnknownMembersSurviveAndWrongShapesCountAsEmpty) {
    storeRecord(R"({"gameTips":[1,2],"other":true})");
    GamePlayTipsManager::resetInstance();
    EXPECT_TRUE(tips()->getTips().canShowTaskTip(TaskType::Tiles));
    // Existing members keep their places and values, while the two missing lists are appended
    // after them.
    EXPECT_EQ(storedRecord(), R"({"gameTips":[1,2],"other":true,"taskTips":[8],"barrierTips":[]})");

    // Only whole numbers count as entries of a list: "x" and 2.5 are dropped, the latter not
    // rounded to 2, so [1,"x",2.5,3] is read as 1 and 3. A list of the wrong type is read as
    // empty.
    storeRecord(R"({"taskTips":"eight","gameTips":[1,"x",2.5,3],"barrierTips":{"a":1},"keep":[1]})");
    GamePlayTipsManager::resetInstance();
    EXPECT_EQ(tips()->getTips().getGameTips(),
              (std::vector<GameTipType>{GameTipType::enterWord, GameTipType::anyLetterHint}));
    EXPECT_TRUE(tips()->getTips().getTaskTips().empty());
    EXPECT_TRUE(tips()->getTips().canShowBarrierTip(BarrierType::Wall));
    // The accepted wall tip rewrites the record, and the cleaned lists replace the malformed ones
    // in the same positions.
    EXPECT_EQ(storedRecord(), R"({"taskTips":[],"gameTips":[1,3],"barrierTips":[2],"keep":[1]})");

    // Text that does not parse, or whose top level is not an object, gives an empty record, and
    // the next accepted tip replaces it completely.
    for (const char* bad : {"not json", "[1,2,3]", "7", ""}) {
        storeRecord(bad);
        GamePlayTipsManager::resetInstance();
        EXPECT_TRUE(tips()->getTips().getGameTips().empty()) << bad;
        EXPECT_TRUE(tips()->getTips().canShowGameTip(GameTipType::wordCountLimit));
        EXPECT_EQ(storedRecord(), R"({"gameTips":[2],"taskTips":[],"barrierTips":[]})") << bad;
    }
}

}  // namespace
