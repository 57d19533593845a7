/*
 * Lets the autoplay bot play levels with real barriers and checks that it wins them by working on
 * the barriers' objects. Each task kind is replaced by a simple word counter, so winning a level
 * does not depend on which task it would normally have. A test looks up a level holding the wanted
 * barrier, enters it, switches the bot on and advances game time until a level is finished or
 * enough words are in. Barriers and nodes are read again afterwards, so they have to be kept or
 * noted before the bot starts.
 */
#include <gtest/gtest.h>

#include "game/barriers/BarrierClasses.h"
#include "game/barriers/BaseBarrier.h"
#include "game/barriers/BaseBombBarrier.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GameScene.h"
#include "game/play/Walker.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"
#include "tests/game/support/InertTask.h"

namespace {

// Enough words for the bot to reach the barrier's objects before the task ends the level.
constexpr int kWordsToWin = 14;

// A task done after a number of words. While a barrier has an object on the board it leaves the hints to
// the barriers, so the bot plays by them; otherwise it asks for any short word.
class WordsTask : public game_testing::InertTask {
  public:
    WordsTask() = default;
    static BaseTask* make() { return engine::createInitialized<WordsTask>(); }

    void reset() override { words = 0; }
    std::string taskInfo() override { return "words"; }
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override { ++words; }
    bool completed() override { return words >= kWordsToWin; }
    int baseScores() override { return words; }
    int leftCount() override { return kWordsToWin - words; }
    // With an object still on the board the answer is an empty list, given at once. Otherwise the
    // board's letters go to the hint search with a minimum length of 3, and the callback moves
    // along with it. Either way it is handed on exactly once.
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override {
        for (BaseBarrier* barrier : GamePlayManager::getInstance()->getBarriers()) {
            if (!barrier->getActiveNodes().empty()) {
                done({});
                return;
            }
        }
        std::vector<std::string> board;
        for (LetterNode* letter : letters)
            board.push_back(letter->getLetter());
        HintManager::getInstance()->wordsHint(WordHintType::minLength, 3, {}, board, std::move(done));
    }

    int words = 0;
};

// The autoplay bot on levels with the game's barriers and the built English dictionary.
class BarrierLevelsTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    void SetUp() override {
        BotTest::SetUp();
        // Replaces the creator of each task kind, so whatever tasks the factory picks for a level,
        // a WordsTask is made.
        for (TaskType kind : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(kind, &WordsTask::make);
        connectBarrierClasses();
    }

    // The first level from the kind's first one whose barriers hold the kind.
    static int levelWith(BarrierType kind) {
        const GamePlayFactory* factory = GamePlayFactory::getInstance();
        // Tries 100 levels from the kind's lowest one, because being allowed on a level does not
        // mean being chosen for it. The result 0 means none was found, and callers that check it
        // rely on real levels being above 0.
        for (int level = barrierTypeMinLevel(kind); level < barrierTypeMinLevel(kind) + 100; ++level) {
            const std::vector<BarrierType> kinds = factory->barrierTypes(level, factory->taskTypes(level));
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                return level;
        }
        return 0;
    }

    // The barrier of the kind on the level entered.
    static BaseBarrier* barrierOf(BarrierType kind) {
        for (BaseBarrier* barrier : GamePlayManager::getInstance()->getBarriers()) {
            if (barrier->getType() == kind)
                return barrier;
        }
        return nullptr;
    }

    void startBot() {
        Walker::getInstance()->setup();
        // The count is noted after setup and before the bot is turned on, so a later increase can
        // only come from this run.
        won_ = Walker::getInstance()->getFinishedLevels();
        Walker::getInstance()->turnOn(true);
        ASSERT_TRUE(Walker::getInstance()->isTurnedOn());
    }

    // Returns nothing because the ASSERT macros leave the function with a plain return. A failed
    // precondition ends the run here instead of going on with a null barrier.
    void botWinsLevelWith(BarrierType kind) {
        const int level = levelWith(kind);
        ASSERT_GT(level, 0);
        enterLevel(level);
        BaseBarrier* found = barrierOf(kind);
        ASSERT_NE(found, nullptr);
        ASSERT_FALSE(found->nodes.empty());
        EXPECT_FALSE(found->getActiveNodes().empty());
        // Holds a reference past the end of the level, since the nodes' hits are read after the
        // win, when the game may have let the barrier go.
        engine::RefPtr<BaseBarrier> keep(found);

        startBot();
        const int won = won_;
        // At most 120 * 5 = 600 s of game time, so a bot that gets stuck fails the next check
        // instead of running on.
        for (int chunk = 0; chunk < 120 && Walker::getInstance()->getFinishedLevels() == won; ++chunk)
            advance(5);

        EXPECT_EQ(Walker::getInstance()->getFinishedLevels(), won + 1);
        ASSERT_FALSE(logged_.empty());
        // The latest log line has to name the barrier by its debug name followed by " count ", for
        // example "barrierTrash count ".
        EXPECT_NE(logged_.back().find(barrierTypeDebugName(kind) + " count "), std::string::npos)
            << logged_.back();
        EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), level + 1);
        // The bot's words went at the barrier's objects: some were hit.
        const bool anyHit = std::any_of(found->nodes.begin(), found->nodes.end(),
                                        [](GameNode* node) { return node->hits > 0; });
        EXPECT_TRUE(anyHit);
    }

    int won_ = 0;
};

TEST_F(BarrierLevelsTest, BotWinsAWallLevel) {
    botWinsLevelWith(BarrierType::Wall);
}

TEST_F(BarrierLevelsTest, WallsKeepTheirCellsWhileTheBoardFallsAroundThem) {
    enterLevel(levelWith(BarrierType::Wall));
    BaseBarrier* walls = barrierOf(BarrierType::Wall);
    ASSERT_NE(walls, nullptr);
    // Copied before the first word is played; the index into cells matches the index into
    // walls->nodes.
    std::vector<GamePos> cells;
    for (GameNode* wall : walls->nodes)
        cells.push_back(wall->gamePos);
    startBot();
    while (scene_->getEnteredWords().size() < 6 && Walker::getInstance()->getFinishedLevels() == won_)
        advance(1);
    // Separates the two ways out of the loop: a level finished early would leave too few words for
    // the check to mean much.
    ASSERT_GE(scene_->getEnteredWords().size(), 6u);
    int standing = 0;
    for (size_t i = 0; i < walls->nodes.size(); ++i) {
        GameNode* wall = walls->nodes[i];
        // A wall no longer in use has lost its claim to a cell, so only standing ones are
        // compared.
        if (!wall->used())
            continue;
        ++standing;
        EXPECT_EQ(wall->gamePos, cells[i]);
        // Both directions are checked: the wall still names its cell, and the board still has that
        // wall there.
        EXPECT_EQ(scene_->getNode(static_cast<int>(cells[i].x), static_cast<int>(cells[i].y)), wall);
    }
    // Without a standing wall the loop above would have checked nothing.
    EXPECT_GT(standing, 0);
}

TEST_F(BarrierLevelsTest, BotWinsATrashLevel) {
    botWinsLevelWith(BarrierType::Trash);
}

TEST_F(BarrierLevelsTest, BotWinsABombLevel) {
    botWinsLevelWith(BarrierType::Bomb);
}

TEST_F(BarrierLevelsTest, BotWinsALetterBombLevel) {
    botWinsLevelWith(BarrierType::LetterBomb);
}

}  // namespace
