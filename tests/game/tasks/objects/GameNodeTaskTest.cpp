/*
 * Covers the object bookkeeping in GameNodeTask: making objects on random or given cells, offering
 * them to the board in batches, counting those left, and resetting for a new attempt. An object is
 * queued until it becomes a child of the board node and is finished once destroyed, and most
 * checks mix these states in one list. Tests place objects by hand or through firstFill(), which
 * asks for addNodes() and then reports setupFinished(). The free-cell list and the running scene
 * are shared through the play manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/tasks/GameNodeTask.h"
#include "game/tasks/TaskInfoNode.h"
#include "tests/game/tasks/objects/ObjectTaskTestSupport.h"

namespace {

using object_task_testing::RecordingObject;

// The object task base with plain objects and the answers the test chooses.
class PlainObjectTask : public GameNodeTask {
  public:
    PlainObjectTask() = default;
    static BaseTask* create() { return engine::createInitialized<PlainObjectTask>(); }

    void config(int difficulty) override {}
    std::string taskInfo() override { return {}; }
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override {}
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override { done({}); }
    engine::Node* createTaskIcon() override { return BaseNode::create(); }
    // Decides whether objects still queued after the first filling are kept for later or
    // destroyed.
    bool appearAfterSetup() override { return comesLater; }
    GameNode* createNode() override {
        RecordingObject* node = RecordingObject::create();
        node->owner = this;
        // A reset must clear what a fresh object might carry.
        node->hits = 5;
        return node;
    }
    int scoreMul() override { return 7; }

    bool comesLater = true;
};

class GameNodeTaskTest : public object_task_testing::ObjectTaskTest {
  protected:
    // Made on first use, so tests that build their own tasks get no extra one. The fixture holds
    // the reference and this pointer only borrows it.
    PlainObjectTask* task() {
        if (task_ == nullptr)
            task_ = makeTask<PlainObjectTask>();
        return task_;
    }
    // Objects on the cells, queued.
    void addQueued(int n) {
        // Object i gets absolute cell i, so its index in the list also tells its cell; with six
        // columns, object 7 sits at {1, 1}.
        std::vector<GamePos> cells;
        for (int i = 0; i < n; ++i)
            cells.push_back(gamePosAbsToPoint(i));
        task()->GameNodeTask::config(1, cells);
    }

  private:
    PlainObjectTask* task_ = nullptr;
};

// An object is made only while at least eighteen cells are free, so the last one may bring the
// list down to 17. From 60 cells that allows 43 objects, from 18 one, and from 17 none; a negative
// request makes none.
TEST_F(GameNodeTaskTest, RandomPlacementLeavesEighteenCellsFree) {
    const struct {
        size_t freeBefore;
        int requested;
        size_t made;
    } cases[] = {{60, 50, 43}, {60, 5, 5}, {17, 5, 0}, {18, 5, 1}, {60, 0, 0}, {60, -2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeBefore << " free, " << c.requested << " asked");
        PlainObjectTask* placed = makeTask<PlainObjectTask>();
        GamePlayManager::getInstance()->freePositions.clear();
        for (int cell = 0; cell < 60; ++cell)
            freeCells().push_back(cell);
        keepFreeCells(c.freeBefore);
        // Copied because config() removes the used cells from the shared list, and the checks
        // below need both states.
        const std::vector<int> before = freeCells();

        placed->GameNodeTask::config(3, c.requested);

        ASSERT_EQ(placed->nodes.size(), c.made);
        EXPECT_EQ(freeCells().size(), c.freeBefore - c.made);
        EXPECT_EQ(placed->count, c.requested);
        EXPECT_EQ(placed->armor, 3);
        std::set<int> taken;
        for (GameNode* node : placed->nodes) {
            const int cell = gamePosPointToAbs(node->gamePos);
            taken.insert(cell);
            EXPECT_NE(std::find(before.begin(), before.end(), cell), before.end());
            EXPECT_EQ(std::find(freeCells().begin(), freeCells().end(), cell), freeCells().end());
            EXPECT_EQ(node->armor, 3);
            EXPECT_EQ(node->hits, 0);
            EXPECT_EQ(node->owner, placed);
            EXPECT_TRUE(node->unusedYet());
        }
        // A set drops duplicates, so equal sizes prove that no two objects share a cell.
        EXPECT_EQ(taken.size(), c.made);
        // The cells left keep their order.
        EXPECT_TRUE(std::is_sorted(freeCells().begin(), freeCells().end()));
    }
}

// The score comes from nodeCount, not from the objects made: 4 times the multiplier 7 gives 28
// even though the list is empty.
TEST_F(GameNodeTaskTest, ATaskWithoutObjectsIsCompleteAndStillScoresItsRequestedCount) {
    task()->nodeCount = 4;
    task()->GameNodeTask::config(2, 0);
    EXPECT_EQ(task()->leftCount(), 0);
    EXPECT_TRUE(task()->completed());
    EXPECT_EQ(task()->baseScores(), 28);
    EXPECT_TRUE(task()->positions().empty());
    EXPECT_TRUE(task()->addNodes().empty());
}

// The repeated cell {4, 9} yields two separate objects. Unlike the random overload, this one
// neither uses up free cells nor records count and armor.
TEST_F(GameNodeTaskTest, GivenCellsMakeOneObjectEachAndLeaveTheFreeCellsAndTheRecordAlone) {
    const std::vector<GamePos> cells{{4, 9}, {0, 0}, {4, 9}};
    task()->GameNodeTask::config(6, cells);
    ASSERT_EQ(task()->nodes.size(), 3u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(task()->nodes[i]->gamePos, cells[i]);
        EXPECT_EQ(task()->nodes[i]->armor, 6);
    }
    EXPECT_EQ(freeCells().size(), 60u);
    EXPECT_EQ(task()->count, 0);
    EXPECT_EQ(task()->armor, 0);
}

// With a limit of 5 and objects 1 and 4 on the board, three places are open. Object 0 is destroyed
// and passed over, so 2, 3 and 5 are offered.
TEST_F(GameNodeTaskTest, BatchesFillUpToTheLimitWithQueuedObjectsInListOrder) {
    addQueued(12);
    std::vector<GameNode*>& nodes = task()->nodes;
    board->place(nodes[1], nodes[1]->gamePos);
    board->place(nodes[4], nodes[4]->gamePos);
    nodes[0]->destroy();
    task()->maxNodesOnBoard = 5;
    EXPECT_EQ(task()->addNodes(), (std::vector<GameNode*>{nodes[2], nodes[3], nodes[5]}));

    task()->maxNodesOnBoard = 2;
    EXPECT_TRUE(task()->addNodes().empty());
    // A destroyed object on the board no longer counts against the limit, and is never offered.
    nodes[4]->destroy();
    // Offering does not place anything, so object 2 is offered again, now for the one place left
    // under the limit of 2.
    EXPECT_EQ(task()->addNodes(), (std::vector<GameNode*>{nodes[2]}));
}

TEST_F(GameNodeTaskTest, TheEndOfTheFirstFillingDropsTheObjectsLeftOverOnlyWhenTheyNeverComeLater) {
    for (bool comesLater : {true, false}) {
        SCOPED_TRACE(comesLater ? "coming later" : "dropped");
        PlainObjectTask* dropped = makeTask<PlainObjectTask>();
        dropped->comesLater = comesLater;
        // Two objects share a cell, but the limit of 1 means only the first is offered. The other
        // two stay queued until setupFinished() decides about them.
        dropped->GameNodeTask::config(1, std::vector<GamePos>{{0, 0}, {0, 0}, {1, 0}});
        dropped->maxNodesOnBoard = 1;

        const std::vector<GameNode*> placed = board->firstFill(*dropped);

        EXPECT_EQ(placed, (std::vector<GameNode*>{dropped->nodes[0]}));
        EXPECT_EQ(dropped->leftCount(), comesLater ? 3 : 1);
        EXPECT_EQ(dropped->nodes[2]->destroyed(), !comesLater);
        // The lower number shows at once, without the delayed drop and its flash.
        ASSERT_NE(dropped->taskInfoNode, nullptr);
        EXPECT_TRUE(dropped->taskInfoNode->delayDecrease);
        // Nothing else refreshes the widget in this test, so it still shows 0 when objects are
        // kept. Dropping two of three updates it to 1 straight away.
        EXPECT_EQ(dropped->taskInfoNode->leftCount, comesLater ? 0 : 1);
        EXPECT_EQ(dropped->taskInfoNode->flashSprite->getNumberOfRunningActions(), 0u);
        // Frees cell {0, 0} for the next round, as firstFill() skips an object whose cell is
        // occupied.
        board->take(placed[0]);
    }
}

// Object 0 is free on the board, 1 is covered, 2 is queued and 3 is destroyed. The first three
// still count as left, but only object 0 is active; completion needs all four destroyed.
TEST_F(GameNodeTaskTest, LeftObjectsActiveObjectsAndCompletion) {
    addQueued(4);
    std::vector<GameNode*>& nodes = task()->nodes;
    for (GameNode* node : {nodes[0], nodes[1], nodes[3]})
        board->place(node, node->gamePos);
    nodes[1]->lockState = 2;
    nodes[3]->destroy();
    EXPECT_EQ(task()->leftCount(), 3);
    EXPECT_EQ(task()->getActiveNodes(), (std::vector<GameNode*>{nodes[0]}));
    EXPECT_FALSE(task()->completed());

    for (GameNode* node : nodes)
        node->destroy();
    EXPECT_TRUE(task()->completed());
    EXPECT_EQ(task()->leftCount(), 0);

    // A new attempt revives every object on its cell.
    nodes[1]->lockState = 1;
    task()->reset();
    EXPECT_EQ(task()->leftCount(), 4);
    EXPECT_EQ(nodes[1]->lockState, 0);
    EXPECT_EQ(nodes[2]->gamePos, gamePosAbsToPoint(2));
}

// positions() goes by list order alone, so destroyed object 3 still supplies its cell among the
// ten. tipsPositions() looks at the board: of 0, 1, 2 and 5, the covered 1 and destroyed 2 drop
// out.
TEST_F(GameNodeTaskTest, PositionsAreTheFirstCellsUpToTheLimitAndTipsOnlyTheFreeObjectsOnTheBoard) {
    addQueued(20);
    std::vector<GameNode*>& nodes = task()->nodes;
    task()->maxNodesOnBoard = 10;
    nodes[3]->destroy();
    std::vector<GamePos> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(gamePosAbsToPoint(i));
    EXPECT_EQ(task()->positions(), first);

    for (int i : {0, 1, 2, 5})
        board->place(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(i)]->gamePos);
    nodes[1]->lockState = 1;
    nodes[2]->destroy();
    EXPECT_EQ(task()->tipsPositions(), (std::vector<GamePos>{gamePosAbsToPoint(0), gamePosAbsToPoint(5)}));

    // Without a running scene no object can be matched to a board, so the tips are empty rather
    // than an error.
    GamePlayManager::getInstance()->gameScene = nullptr;
    EXPECT_TRUE(task()->tipsPositions().empty());
}

TEST_F(GameNodeTaskTest, TheHitSoundIsTheCommonTaskHit) {
    // Empties the sound log first, so the single entry expected below can only come from
    // playHitSound().
    playedSounds();
    task()->playHitSound();
    const std::vector<std::string> sounds = playedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("task_common_hit"), std::string::npos) << sounds[0];
}

}  // namespace
