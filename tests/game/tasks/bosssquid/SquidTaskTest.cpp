/*
 * Checks the squid task: how many squids a level gets, when they appear and climb, what hits them,
 * and what happens when one reaches the top row. SquidTaskTest drives a task by hand, calling in
 * the board's place gameNodesAppearFinished for the first squids and gameNodesFallingFinished for
 * each later turn. getGameResult collects the squids on the top row and continueGame then moves
 * them away, so the tests call them in that order. SquidLevelTest runs the same course in a
 * composed level, up to the failed alert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "game/tasks/SquidNode.h"
#include "game/tasks/SquidTask.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The 60 cells of the board, six a row from the bottom, so 0 to 5 are the bottom row. They are in
// rising order, which set_difference needs.
std::vector<int> allCells() {
    std::vector<int> cells;
    for (int cell = 0; cell < 60; ++cell)
        cells.push_back(cell);
    return cells;
}

class SquidTaskTest : public bosssquid_testing::BoardTest {
  protected:
    void TearDown() override {
        // Squids hang on letters of the scene, and the task takes them off as it goes, so it is
        // released while the scene still stands.
        task_.reset();
        BoardTest::TearDown();
    }

    // A squid task of the difficulty on the level, beside the composed level and driven by the test alone.
    SquidTask* makeTask(int level, int difficulty) {
        // The armour depends on the player's level and config takes cells out of freePositions, so
        // both are set before it runs. The list is filled anew for each task, or one would find
        // the cells of the last one missing.
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
        GamePlayManager::getInstance()->freePositions = allCells();
        task_ = engine::RefPtr<SquidTask>(static_cast<SquidTask*>(SquidTask::create()));
        task_->config(difficulty);
        // Only the test holds the task from here on.
        step(0);
        return task_.get();
    }
    // A level-1 board to climb on, with a task of 15 squids of armour 3, at most 5 at once.
    SquidTask* makeTaskOnBoard() {
        // The level is entered first, because makeTask then overwrites the stored level and the
        // free cells for its own task.
        enterLevel(1);
        pressOk();
        SquidTask* task = makeTask(1, 45);
        playedSounds();
        return task;
    }
    SquidNode* squid(size_t index) const { return static_cast<SquidNode*>(task_->nodes[index]); }
    // The squids now in play, in the order of the task's nodes, so two results can be compared
    // directly.
    std::vector<SquidNode*> onBoard() const {
        std::vector<SquidNode*> squids;
        for (GameNode* node : task_->nodes) {
            if (node->used())
                squids.push_back(static_cast<SquidNode*>(node));
        }
        return squids;
    }
    // Reads the row from the ridden letter, not from the squid's own gamePos, so the two can be
    // checked against each other. The squid must be riding a letter.
    static int row(SquidNode* squid) { return static_cast<int>(squid->ridden->gamePos.y); }

    engine::RefPtr<SquidTask> task_;
};

TEST_F(SquidTaskTest, TheLevelAndDifficultyGiveTheArmourTheCountAndTheBottomCellsKeptFree) {
    struct Case {
        int level;
        int difficulty;
        int armor;
        int count;
        int mostOnBoard;
    };
    // The counts fit the difficulty divided by the armour, rounded down and at most 15: 46 / 4
    // gives 11, while 50 / 3 would give 16 and is cut to 15. A third of the count, rounded up, may
    // be on the board at once: 11 gives 4. Level 2502 is back at the armour of level 300.
    const std::vector<Case> cases{
        {300, 50, 3, 15, 5},  {1000, 46, 4, 11, 4}, {2500, 50, 6, 8, 3},  {2501, 50, 6, 8, 3},
        {2502, 50, 3, 15, 5}, {5000, 55, 10, 5, 2}, {9998, 45, 10, 4, 2},
    };
    for (const Case& c : cases) {
        SquidTask* task = makeTask(c.level, c.difficulty);
        EXPECT_EQ(task->armor, c.armor) << c.level;
        EXPECT_EQ(task->count, c.count) << c.level;
        EXPECT_EQ(task->maxNodesOnBoard, c.mostOnBoard) << c.level;
        EXPECT_EQ(task->nodes.size(), static_cast<size_t>(c.count)) << c.level;
        // Each squid is worth 15 points for every point of armour, so 15 squids of armour 3 make
        // 15 * 15 * 3 = 675.
        EXPECT_EQ(task->baseScores(), c.count * 15 * c.armor) << c.level;
        EXPECT_EQ(task->leftCount(), c.count) << c.level;
        for (GameNode* node : task->nodes) {
            EXPECT_EQ(node->armor, c.armor);
            EXPECT_TRUE(node->unusedYet());
            EXPECT_EQ(node->owner, task);
        }
        // Only bottom cells are taken, one per squid that may be on the board.
        const std::vector<int> all = allCells();
        const std::vector<int>& left = GamePlayManager::getInstance()->freePositions;
        std::vector<int> taken;
        // What is in the full list but no longer among the free cells is what config took.
        std::set_difference(all.begin(), all.end(), left.begin(), left.end(), std::back_inserter(taken));
        EXPECT_EQ(taken.size(), static_cast<size_t>(c.mostOnBoard)) << c.level;
        for (int cell : taken)
            EXPECT_LT(cell, 6) << c.level;
        EXPECT_TRUE(task->addNodes().empty()) << "the board never places squids itself";
    }
    SquidTask* task = makeTask(1, 45);
    EXPECT_TRUE(task->appearAfterSetup());
    EXPECT_EQ(task->taskInfo(), "Stop the squids before they reach the top");
    EXPECT_TRUE(bosssquid_testing::shows(dynamic_cast<engine::Sprite*>(task->createTaskIcon()),
                                         TextureName::nodeSquid));
}

TEST_F(SquidTaskTest, SquidsAppearOnBottomLettersThenClimbALetterEveryTurnWithOneSoundATurn) {
    SquidTask* task = makeTaskOnBoard();
    task->gameNodesAppearFinished();
    std::vector<SquidNode*> squids = onBoard();
    ASSERT_EQ(squids.size(), 5u);
    // A set drops duplicates, so five entries prove that no two squids share a letter.
    std::set<LetterNode*> letters;
    for (SquidNode* squid : squids) {
        EXPECT_EQ(row(squid), 0);
        letters.insert(squid->ridden);
    }
    EXPECT_EQ(letters.size(), 5u) << "one squid a letter";
    EXPECT_EQ(playedCount("task_squid_jump"), 1);
    // Lets the first jumps finish before the next turn starts.
    advance(0.5f);

    task->gameNodesFallingFinished();
    EXPECT_EQ(onBoard(), squids) << "no new squid while five are on the board";
    for (SquidNode* squid : squids) {
        EXPECT_EQ(row(squid), 1);
        EXPECT_EQ(squid->gamePos.y, 1);
    }
    EXPECT_EQ(playedCount("task_squid_jump"), 1);
}

TEST_F(SquidTaskTest, ASquidWithoutAFreeLetterAboveStaysAndFollowsItsFallenLetter) {
    SquidTask* task = makeTaskOnBoard();
    task->gameNodesAppearFinished();
    SquidNode* blocked = onBoard().front();
    const int column = static_cast<int>(blocked->gamePos.x);
    // Any lock makes a letter unfit to climb on; 1 is used here to tell it from the 2 that a squid
    // sets.
    letterAt(column, 1)->lockState = 1;
    // The board let its letter fall without the squid's turn; the recorded row follows it.
    blocked->gamePos.y = 3;
    // The blocked squid stays on row 0, and its recorded row goes from the false 3 back to the 0
    // of its letter. The others are not held up by it.
    task->gameNodesFallingFinished();
    EXPECT_EQ(row(blocked), 0);
    EXPECT_EQ(blocked->gamePos.y, 0);
    for (SquidNode* other : onBoard()) {
        if (other != blocked) {
            EXPECT_EQ(row(other), 1);
        }
    }
}

TEST_F(SquidTaskTest, TheTaskReportsTheCellsOfTheLettersItsSquidsRide) {
    SquidTask* task = makeTaskOnBoard();
    EXPECT_TRUE(task->positions().empty()) << "no squid holds a cell before the board has shown";
    squid(0)->jumpToNode(letterAt(3, 4));
    squid(1)->jumpToNode(letterAt(0, 2));
    squid(2)->jumpToNode(letterAt(5, 1));
    // Three hits use up its armour, so its cell must be missing from the list below.
    squid(2)->hit(3);
    const std::vector<GamePos> riding{{3, 4}, {0, 2}};
    EXPECT_EQ(task->positions(), riding);
    EXPECT_EQ(task->tipsPositions(), riding) << "the lock on a ridden letter is the squid's own";
}

TEST_F(SquidTaskTest, NoSquidAppearsWhileEveryBottomLetterIsTaken) {
    SquidTask* task = makeTaskOnBoard();
    for (int column = 0; column < 6; ++column)
        letterAt(column, 0)->lockState = 1;
    task->gameNodesAppearFinished();
    EXPECT_TRUE(onBoard().empty());
    EXPECT_EQ(playedCount("task_squid_jump"), 0);

    // One free bottom letter lets in one squid, though the task would allow five.
    letterAt(4, 0)->lockState = 0;
    task->gameNodesFallingFinished();
    ASSERT_EQ(onBoard().size(), 1u);
    EXPECT_EQ(onBoard().front()->ridden, letterAt(4, 0));
}

TEST_F(SquidTaskTest, ASquidOnTheTopRowEndsTheGameAndAContinueDropsItBelowTheTopRow) {
    SquidTask* task = makeTaskOnBoard();
    EXPECT_TRUE(task->getGameResult().empty());
    // The two squids on row 9 have reached the top. The third stands at the foot of column 2, so
    // the first must land on row 1 there.
    squid(0)->jumpToNode(letterAt(2, 9));
    squid(1)->jumpToNode(letterAt(5, 9));
    squid(2)->jumpToNode(letterAt(2, 0));
    // Column 5 has no free letter below the top row; column 4 is the nearest that has.
    for (int row = 0; row < 9; ++row)
        letterAt(5, row)->lockState = 1;
    // This call also fills reachedSquids, in the order of the nodes, and so has to come before
    // continueGame.
    EXPECT_EQ(task->getGameResult(), std::vector<GameResult>{GameResult::squidReached});
    EXPECT_EQ(task->reachedSquids, (std::vector<SquidNode*>{squid(0), squid(1)}));

    task->continueGame();
    EXPECT_EQ(squid(0)->ridden, letterAt(2, 1)) << "row 0 of its column is another squid's";
    EXPECT_EQ(squid(1)->ridden, letterAt(4, 0));
    // The letter left behind on the top row must be free again, or it would stay locked with no
    // squid on it.
    EXPECT_EQ(letterAt(5, 9)->lockState, 0);
    EXPECT_TRUE(task->reachedSquids.empty());
    EXPECT_TRUE(task->getGameResult().empty()) << "the continue is not lost to the next word";
}

TEST_F(SquidTaskTest, WithNoFreeLetterBelowTheTopRowAContinueTakesTheSquidOffTheBoardForALaterTurn) {
    SquidTask* task = makeTaskOnBoard();
    squid(0)->jumpToNode(letterAt(3, 9));
    // One hit before the top is reached, to see that leaving the board does not heal the squid as
    // a reset would.
    squid(0)->hit(1);
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 9; ++row)
            letterAt(column, row)->lockState = 1;
    }
    ASSERT_EQ(task->getGameResult(), std::vector<GameResult>{GameResult::squidReached});
    task->continueGame();
    // Off the board but not defeated: the squid waits for a later turn to place it again.
    EXPECT_FALSE(squid(0)->used());
    EXPECT_EQ(squid(0)->hits, 1) << "it keeps its hits";
    EXPECT_EQ(letterAt(3, 9)->lockState, 0);
    EXPECT_TRUE(task->getGameResult().empty());

    letterAt(1, 0)->lockState = 0;
    // There is room for one squid, and the one sent off is taken before those behind it in the
    // list.
    task->gameNodesFallingFinished();
    EXPECT_EQ(squid(0)->ridden, letterAt(1, 0)) << "it comes back on a bottom letter";
}

TEST_F(SquidTaskTest, LettersBesideASquidHitItAndTheLastHitFreesItsLetterAndFliesIt) {
    SquidTask* task = makeTaskOnBoard();
    squid(0)->jumpToNode(letterAt(3, 4));
    // This one is away from all the letters entered below and must take no hit.
    squid(1)->jumpToNode(letterAt(0, 0));
    advance(0.5f);
    playedSounds();
    // Three letters beside it, one diagonal.
    task->entered("word", {letterAt(2, 4), letterAt(4, 4), letterAt(3, 5), letterAt(4, 5)});
    // The three letters that share a side with it deal one hit each, which is just its armour of
    // 3; (4, 5) is diagonal and adds none.
    EXPECT_TRUE(squid(0)->destroyed());
    EXPECT_EQ(letterAt(3, 4)->lockState, 0);
    EXPECT_EQ(squid(1)->hits, 0);
    EXPECT_EQ(task->leftCount(), 14);
    // One sound for the whole word, not one for each of the three hits.
    EXPECT_EQ(playedCount("task_common_hit"), 1);
    EXPECT_GT(task->gameResultAlertDelay(0), 0) << "the squid flies to the task icon";
}

TEST_F(SquidTaskTest, AResetOrTheTaskGoingTakesEverySquidOffItsLetter) {
    SquidTask* task = makeTaskOnBoard();
    task->gameNodesAppearFinished();
    // Puts a squid on the top row so that getGameResult fills reachedSquids, and the reset has
    // something to empty.
    squid(0)->jumpToNode(letterAt(0, 9));
    task->getGameResult();
    // The letters are noted before the reset, since a squid taken off no longer points to its
    // letter.
    std::vector<LetterNode*> ridden;
    for (SquidNode* squid : onBoard())
        ridden.push_back(squid->ridden);
    task->reset();
    EXPECT_TRUE(onBoard().empty());
    EXPECT_TRUE(task->reachedSquids.empty());
    for (LetterNode* letter : ridden) {
        EXPECT_EQ(letter->lockState, 0);
        // The letter on (0, 5) carries no squid. Having as many children as it has shows that the
        // squid was removed, however many children a plain letter has.
        EXPECT_EQ(letter->getChildrenCount(), letterAt(0, 5)->getChildrenCount());
    }

    // The same task can fill the board again after a reset; this time it is destroyed with its
    // squids still on their letters.
    task->gameNodesAppearFinished();
    ridden.clear();
    for (SquidNode* squid : onBoard())
        ridden.push_back(squid->ridden);
    ASSERT_FALSE(ridden.empty());
    task_.reset();
    for (LetterNode* letter : ridden) {
        EXPECT_EQ(letter->lockState, 0);
        EXPECT_EQ(letter->getChildrenCount(), letterAt(0, 5)->getChildrenCount());
    }
}

// The squid task in a level made by the composer. Squid is the one kind with a class, so the first
// task can be cast to SquidTask once the level has been entered.
class SquidLevelTest : public bosssquid_testing::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        connectOnly(TaskType::Squid, &SquidTask::create);
        level_ = bosssquid_testing::firstLevelWith(TaskType::Squid, 250);
    }
    SquidTask* task() const {
        return static_cast<SquidTask*>(GamePlayManager::getInstance()->getTasks().front());
    }
    int level_ = 0;
};

TEST_F(SquidLevelTest, SquidsComeOnceTheBoardHasShownAndOneOnTheTopLosesTheLevel) {
    enterLevel(level_);
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    int onBoard = 0;
    for (GameNode* node : task()->nodes) {
        // The squids not yet in play ride no letter, so they are passed over before ridden is
        // read.
        if (!node->used())
            continue;
        ++onBoard;
        EXPECT_EQ(static_cast<SquidNode*>(node)->ridden->gamePos.y, 0);
    }
    EXPECT_EQ(onBoard, task()->maxNodesOnBoard);
    EXPECT_EQ(GamePlayManager::getInstance()->getTipsPositionsForTaskType(TaskType::Squid).size(),
              static_cast<size_t>(onBoard))
        << "the squid tip points at them";
    pressOk();

    auto* squid = static_cast<SquidNode*>(task()->nodes.front());
    // Lifts one squid straight to the top row instead of playing the nine turns it would need to
    // climb there.
    squid->jumpToNode(dynamic_cast<LetterNode*>(scene_->getNode(0, 9)));
    advance(0.5f);
    // A word far from every squid: the climb of the turn cannot take the squid higher.
    spellInColumn(5, "cat", 6);
    scene_->enterWordIfPossible();
    ASSERT_EQ(scene_->getEnteredWords().size(), 1u);
    // The result comes after the letters have fallen, so the wait covers the longest fall and a
    // second more.
    advance(scene_->getMaxFallDuration() + 1.0f);
    EXPECT_NE(alertWithTag(NodeTag::failedLevelAlert), nullptr);
}

}  // namespace
