/*
 * Checks the boss task from its set-up to its defeat, first alone and then inside a composed
 * level. BossTaskTest makes a task by hand and passes it letters through enterLetters, so the
 * damage, the sounds, the daily quest count and the flight can be followed without playing words.
 * BossLevelTest lets the composer place the task, then taps cells, enters a word and restarts
 * through the scene. Sounds are counted since the last query, so tests call playedSounds first to
 * drop the earlier ones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/progress/DailyQuestManager.h"
#include "game/tasks/BossFlyingNode.h"
#include "game/tasks/BossGameNode.h"
#include "game/tasks/BossNode.h"
#include "game/tasks/BossTask.h"
#include "game/tasks/TaskInfoNode.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

using bosssquid_testing::shows;

// Searches depth first below the node and returns the first descendant of type T, or null if there
// is none. The node itself is not tested. Each child is tried before its own children, so an outer
// match wins over one nested in it.
template <typename T>
T* findChild(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (T* inner = findChild<T>(child))
            return inner;
    }
    return nullptr;
}

class BossTaskTest : public bosssquid_testing::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The quest counters live in a shared instance; a new one before and after each test keeps
        // a defeat counted here out of the others.
        DailyQuestManager::resetInstance();
    }
    void TearDown() override {
        // The task takes its boss off the field when it goes, so it is released before the base
        // class tears the scene down.
        task_.reset();
        DailyQuestManager::resetInstance();
        BoardTest::TearDown();
    }

    // A boss task of the difficulty beside the composed level, driven by the test alone.
    BossTask* makeTask(int difficulty) {
        // The reference is taken before step(0) ends the hold that create leaves on the task. A
        // second call replaces task_, so a pointer got from an earlier call must not be used after
        // it.
        task_ = engine::RefPtr<BossTask>(static_cast<BossTask*>(BossTask::create()));
        task_->config(difficulty);
        // Only the test holds the task from here on.
        step(0);
        return task_.get();
    }
    BossNode* boss() const { return task_->bosses.front().get(); }

    // Puts the letters on the cells and hands them to the task as one word.
    void enterLetters(const std::vector<GamePos>& cells) {
        // Every cell listed must hold a letter, as letterAt gives null for any other node. The
        // text passed to the task is the same for each call; the tests vary the cells alone.
        std::vector<LetterNode*> letters;
        for (GamePos cell : cells)
            letters.push_back(letterAt(static_cast<int>(cell.x), static_cast<int>(cell.y)));
        task_->entered("word", letters);
    }

    engine::RefPtr<BossTask> task_;
};

TEST_F(BossTaskTest, TheDifficultyGivesTheHitPointsAndTheScoreAndTheFourCentralCells) {
    struct Case {
        int difficulty;
        int hitPoints;
        int scores;
    };
    // The difficulty is taken over as the hit points, and each point is worth 18 in the score: 50
    // * 18 = 900, 45 * 18 = 810, 55 * 18 = 990.
    for (const Case& c : std::vector<Case>{{50, 50, 900}, {45, 45, 810}, {55, 55, 990}}) {
        BossTask* task = makeTask(c.difficulty);
        EXPECT_EQ(task->armor, c.hitPoints);
        EXPECT_EQ(task->count, 1);
        EXPECT_EQ(boss()->hitPoints, c.hitPoints);
        EXPECT_EQ(task->baseScores(), c.scores);
        EXPECT_EQ(task->leftCount(), 1);
        EXPECT_FALSE(task->completed());
    }
    BossTask* task = makeTask(50);
    EXPECT_EQ(task->positions(), (std::vector<GamePos>{{2, 5}, {3, 5}, {3, 4}, {2, 4}}));
    // One tip for the whole block, at the middle of columns 2 and 3 and of rows 4 and 5.
    EXPECT_EQ(task->tipsPositions(), std::vector<GamePos>{GamePos(2.5f, 4.5f)});
    ASSERT_EQ(task->nodes.size(), 4u);
    for (GameNode* node : task->nodes) {
        // Hits are counted on the boss, so no part can fall by its own armour.
        EXPECT_EQ(node->armor, INT_MAX);
        EXPECT_EQ(node->owner, task);
        EXPECT_EQ(static_cast<BossGameNode*>(node)->boss, boss());
    }
    EXPECT_EQ(boss()->parts, task->nodes);
    EXPECT_EQ(boss()->getBaseGamePos(), GamePos(2, 4));
    EXPECT_FALSE(task->appearAfterSetup());
    // Nothing has to be waited for while the boss stands; after the defeat this becomes the 2 s of
    // the flight.
    EXPECT_EQ(task->gameResultAlertDelay(0), 0);
    EXPECT_EQ(task->taskInfo(), "Defeat the boss");
    EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(task->createTaskIcon()), TextureName::nodeBossInfo));
}

TEST_F(BossTaskTest, EveryLetterBesideTheBlockDealsOneDamageAndOneHitSound) {
    enterLevel(1);
    pressOk();
    makeTask(50);
    playedSounds();

    // Two above the block and one to its left; the corner letter is only diagonal.
    enterLetters({{2, 6}, {3, 6}, {1, 4}, {1, 6}});
    EXPECT_EQ(boss()->hits, 3);
    EXPECT_EQ(playedCount("task_boss_hit"), 0) << "the first sound waits a tenth of a second";
    advance(0.5f);
    EXPECT_EQ(playedCount("task_boss_hit"), 3);

    // None of these shares a side with the block of columns 2 and 3, rows 4 and 5: (1, 6) and (4,
    // 3) are diagonal to it, (0, 4) and (5, 5) are a column too far away.
    enterLetters({{1, 6}, {0, 4}, {4, 3}, {5, 5}});
    EXPECT_EQ(boss()->hits, 3);
    advance(0.5f);
    EXPECT_EQ(playedCount("task_boss_hit"), 0);
    EXPECT_FALSE(task_->completed());
}

TEST_F(BossTaskTest, DamageReachingTheHitPointsDefeatsTheBossWhichFliesOff) {
    enterLevel(1);
    pressOk();
    makeTask(50);
    // Read before the blow, so the check is for a rise of exactly one whatever the counter starts
    // from.
    const int quests = DailyQuestManager::getInstance()->getValue(DailyQuestType::defeatBosses);
    // Two short of the 50 hit points; the word below has two letters at the right side of the
    // block and brings the hits to exactly 50.
    boss()->hits = 48;
    // The upper-left part where the board would have put it.
    task_->nodes.front()->setPosition(boardCellX(2), boardCellY(5));
    playedSounds();

    enterLetters({{4, 4}, {4, 5}});
    EXPECT_TRUE(boss()->destroyed());
    EXPECT_EQ(task_->leftCount(), 0);
    EXPECT_TRUE(task_->completed());
    EXPECT_EQ(boss()->getParent(), nullptr);
    for (GameNode* part : task_->nodes)
        EXPECT_TRUE(part->destroyed());
    EXPECT_EQ(DailyQuestManager::getInstance()->getValue(DailyQuestType::defeatBosses), quests + 1);
    EXPECT_FLOAT_EQ(task_->gameResultAlertDelay(0), 2.0f);

    auto* flying = findChild<BossFlyingNode>(scene_);
    ASSERT_NE(flying, nullptr);
    // The flight starts over the centre of the block, the board's centre.
    const engine::Vec2 start = scene_->convertToNodeSpace(field()->convertToWorldSpace({0, 0}));
    EXPECT_EQ(flying->getParent()->getPosition(), start);
    EXPECT_EQ(flying->getParent()->getLocalZOrder(), 25000);
    // The impact belongs between 0.55 s and 0.65 s after the blow, and by then the sad mouth shows
    // too.
    advance(0.55f);
    EXPECT_EQ(playedCount("task_boss_impact"), 0);
    advance(0.1f);
    EXPECT_EQ(playedCount("task_boss_impact"), 1);
    EXPECT_TRUE(flying->mouthSad->isVisible());
    // 2.05 s in all since the blow, just past the 2 s for which the result alert is held back.
    advance(1.4f);
    EXPECT_EQ(findChild<BossFlyingNode>(scene_), nullptr) << "the holder and the mist are gone after 2 s";

    // Words after the defeat do nothing.
    enterLetters({{1, 4}, {1, 5}});
    // Both cells touch the left side of the block, so a task still taking hits would have played
    // two sounds by now.
    advance(0.5f);
    EXPECT_EQ(playedCount("task_boss_hit"), 0);
    EXPECT_EQ(DailyQuestManager::getInstance()->getValue(DailyQuestType::defeatBosses), quests + 1);
}

TEST_F(BossTaskTest, TheTaskThatGoesTakesItsBossOffTheField) {
    enterLevel(1);
    makeTask(50);
    // These references keep the boss and one part alive after the task, so that what it leaves
    // behind can be examined.
    engine::RefPtr<BossNode> body(boss());
    engine::RefPtr<GameNode> part(task_->nodes.front());
    ASSERT_EQ(body->getParent(), field());
    task_.reset();
    EXPECT_EQ(body->getParent(), nullptr);
    // A tap on a part left on the board reaches no boss.
    part->handleTouch();
    // The task must clear this pointer as it goes, since a part can stay on the board longer than
    // the boss it points to.
    EXPECT_EQ(static_cast<BossGameNode*>(part.get())->boss, nullptr);
}

// The boss in a level made by the composer. Boss is the one kind with a class here, so the level's
// first task can be cast to BossTask; that holds only after enterLevel, as there is no such task
// before.
class BossLevelTest : public bosssquid_testing::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        connectOnly(TaskType::Boss, &BossTask::create);
        DailyQuestManager::resetInstance();
        level_ = bosssquid_testing::firstLevelWith(TaskType::Boss, 50);
    }
    void TearDown() override {
        DailyQuestManager::resetInstance();
        BoardTest::TearDown();
    }
    BossTask* task() const {
        return static_cast<BossTask*>(GamePlayManager::getInstance()->getTasks().front());
    }

    int level_ = 0;
};

TEST_F(BossLevelTest, TheBossStandsOnTheCentreOfTheBoardAndTapsOnItsCellsReachIt) {
    enterLevel(level_);
    pressOk();
    ASSERT_EQ(GamePlayManager::getInstance()->getTasks().size(), 1u);
    BossNode* boss = task()->bosses.front().get();
    EXPECT_EQ(boss->getParent(), field());
    for (GameNode* part : task()->nodes) {
        EXPECT_EQ(scene_->getNode(static_cast<int>(part->gamePos.x), static_cast<int>(part->gamePos.y)),
                  part);
        EXPECT_TRUE(part->used());
    }
    // The last node is the lower-left part, on (2, 4). The tap goes through the scene as a
    // player's would, and must end at the boss without selecting a letter.
    scene_->touchHandled(task()->nodes.back()->getPosition());
    EXPECT_TRUE(boss->touchAnimating);
    EXPECT_TRUE(scene_->getSelectedLetters().empty());
}

TEST_F(BossLevelTest, TheLastBlowWinsTheLevelAfterTheFlightAndARestartBringsTheBossBack) {
    enterLevel(level_);
    pressOk();
    BossNode* boss = task()->bosses.front().get();
    // Two hits are left, and two of the three letters below deal damage: the one on row 3 is only
    // diagonal to the block.
    boss->hits = boss->hitPoints - 2;
    // "cat" up column 1 from row 3: the letters on rows 4 and 5 touch the block.
    spellInColumn(1, "cat", 3);
    scene_->enterWordIfPossible();
    ASSERT_EQ(scene_->getEnteredWords(), std::vector<std::string>({"cat"}));
    EXPECT_TRUE(task()->completed());
    advance(1.5f);
    EXPECT_EQ(alertWithTag(NodeTag::levelCompletedAlert), nullptr) << "the alert waits for the flight";
    ASSERT_NE(task()->taskInfoNode, nullptr);
    EXPECT_EQ(task()->taskInfoNode->leftCount, 0) << "the widget shows the defeat once the flight is on";
    // 2.5 s since the word, so the 2 s delay is over and the alert may show.
    advance(1.0f);
    EXPECT_NE(alertWithTag(NodeTag::levelCompletedAlert), nullptr);
    for (int column : {2, 3})
        for (int row : {4, 5})
            EXPECT_EQ(dynamic_cast<BossGameNode*>(scene_->getNode(column, row)), nullptr);

    // The task keeps the boss while it is off the field, so the pointer from before the defeat
    // must be the very boss that returns.
    scene_->restart(false);
    EXPECT_EQ(boss->getParent(), field());
    EXPECT_EQ(boss->getLocalZOrder(), 900);
    EXPECT_EQ(boss->hits, 0);
    EXPECT_FALSE(task()->completed());
    EXPECT_EQ(task()->taskInfoNode->leftCount, 1);
    for (GameNode* part : task()->nodes)
        EXPECT_EQ(scene_->getNode(static_cast<int>(part->gamePos.x), static_cast<int>(part->gamePos.y)),
                  part);
}

}  // namespace
