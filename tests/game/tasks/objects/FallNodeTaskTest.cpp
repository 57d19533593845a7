/*
 * Checks how FallNodeTask puts objects in the top row, drops those that find no room at the first
 * filling, and finds the letters under an object. Placement draws on the free-cell list shared
 * through the play manager, so tests rebuild or repair that list between attempts. The last test
 * changes one board step by step, and each expectation depends on the changes before it.
 */
#include <gtest/gtest.h>

#include "game/tasks/FallNodeTask.h"
#include "tests/game/tasks/objects/ObjectTaskTestSupport.h"

namespace {

using object_task_testing::RecordingObject;

class PlainFallTask : public FallNodeTask {
  public:
    PlainFallTask() = default;
    static BaseTask* create() { return engine::createInitialized<PlainFallTask>(); }

    void config(int difficulty) override {}
    std::string taskInfo() override { return {}; }
    engine::Node* createTaskIcon() override { return BaseNode::create(); }
    GameNode* createNode() override {
        RecordingObject* node = RecordingObject::create();
        node->owner = this;
        return node;
    }
    int scoreMul() override { return 100; }
};

class FallNodeTaskTest : public object_task_testing::ObjectTaskTest {
  protected:
    // Cells are numbered from the bottom row up, six to a row, so the top row 9 covers 54 to 59.
    static int topCell(int column) { return column + 6 * 9; }
    static bool isFree(int cell) {
        return std::find(freeCells().begin(), freeCells().end(), cell) != freeCells().end();
    }
};

// Nine asked on an empty board gives six, one per column; six asked with columns 1 and 4 taken
// gives four. The task's count keeps the number asked for, not the number made.
TEST_F(FallNodeTaskTest, ObjectsStartOnDistinctTopCellsThatAreStillFree) {
    const struct {
        int requested;
        std::vector<int> takenTops;
        size_t made;
    } cases[] = {{3, {}, 3}, {6, {}, 6}, {9, {}, 6}, {0, {}, 0}, {6, {1, 4}, 4}, {3, {0, 1, 2, 3, 4, 5}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " asked, " << c.takenTops.size() << " tops taken");
        freeCells().clear();
        for (int cell = 0; cell < 60; ++cell) {
            // For cells below the top row cell - 54 is negative and matches no column, so only top
            // cells are held back.
            if (std::find(c.takenTops.begin(), c.takenTops.end(), cell - 54) == c.takenTops.end())
                freeCells().push_back(cell);
        }
        const size_t freeBefore = freeCells().size();
        PlainFallTask* task = makeTask<PlainFallTask>();
        task->configOnTopOnly(5, c.requested);

        ASSERT_EQ(task->nodes.size(), c.made);
        EXPECT_EQ(freeCells().size(), freeBefore - c.made);
        EXPECT_EQ(task->count, c.requested);
        EXPECT_EQ(task->armor, 5);
        // Starting at -1 lets column 0 pass. The strict comparison then proves that columns differ
        // and run from left to right.
        float lastColumn = -1;
        for (GameNode* node : task->nodes) {
            EXPECT_EQ(node->gamePos.y, 9);
            EXPECT_GT(node->gamePos.x, lastColumn);
            lastColumn = node->gamePos.x;
            EXPECT_FALSE(isFree(gamePosPointToAbs(node->gamePos)));
            EXPECT_EQ(node->armor, 5);
        }
    }
}

// Asking for three among six columns can hit at most the two taken ones, so at least one object is
// made. If columns are drawn evenly, an attempt avoids both taken ones with chance 4 in 20, so
// twenty full results in a row are practically impossible.
TEST_F(FallNodeTaskTest, WhenTwoTopCellsAreTakenThreeAskedMayGiveFewer) {
    freeCells().erase(std::find(freeCells().begin(), freeCells().end(), topCell(0)));
    freeCells().erase(std::find(freeCells().begin(), freeCells().end(), topCell(1)));
    size_t fewest = 3;
    for (int attempt = 0; attempt < 20; ++attempt) {
        PlainFallTask* task = makeTask<PlainFallTask>();
        task->configOnTopOnly(1, 3);
        fewest = std::min(fewest, task->nodes.size());
        EXPECT_GE(task->nodes.size(), 1u);
        for (GameNode* node : task->nodes) {
            EXPECT_GE(node->gamePos.x, 2);
            // Gives the cell back so each attempt starts with the same four free top cells.
            freeCells().push_back(gamePosPointToAbs(node->gamePos));
        }
    }
    EXPECT_LT(fewest, 3u);
}

TEST_F(FallNodeTaskTest, FallingObjectsThatMissTheFirstFillingAreDropped) {
    PlainFallTask* task = makeTask<PlainFallTask>();
    task->configOnTopOnly(1, 3);
    // Occupies the first object's cell, so firstFill() skips that object and setupFinished() then
    // destroys it. The subclass leaves appearAfterSetup() alone, so the answer tested is
    // FallNodeTask's own.
    board->placeLetter(task->nodes[0]->gamePos, "a");
    board->firstFill(*task);
    EXPECT_EQ(task->leftCount(), 2);
    EXPECT_TRUE(task->nodes[0]->destroyed());
}

// The flag chooses between the nearest letters only (true) and those all the way down (false). An
// object on the bottom row has nothing below, so both answers are empty.
TEST_F(FallNodeTaskTest, LettersBelowAreStraightUnderOrBesideTheFirstBlockedCell) {
    PlainFallTask* task = makeTask<PlainFallTask>();
    task->GameNodeTask::config(1, std::vector<GamePos>{{2, 5}, {0, 0}, {4, 3}});
    for (GameNode* node : task->nodes)
        board->place(node, node->gamePos);
    board->fillLetters();
    // The cast holds only for cells that contain a letter, so it must not be used on objects or
    // the wall.
    auto letterAt = [this](int c, int r) { return static_cast<LetterNode*>(board->getNode(c, r)); };

    EXPECT_TRUE(task->getLetterNodesBelow(task->nodes[1], true).empty());
    EXPECT_TRUE(task->getLetterNodesBelow(task->nodes[1], false).empty());
    EXPECT_EQ(task->getLetterNodesBelow(task->nodes[0], true), std::vector<LetterNode*>{letterAt(2, 4)});
    EXPECT_EQ(task->getLetterNodesBelow(task->nodes[0], false),
              (std::vector<LetterNode*>{letterAt(2, 4), letterAt(2, 3), letterAt(2, 2), letterAt(2, 1),
                                        letterAt(2, 0)}));

    // A wall object under it, letters on both sides of the wall; below the wall a covered letter.
    RecordingObject* wall = RecordingObject::create();
    board->place(wall, {2, 4});
    letterAt(2, 3)->lockState = 1;
    letterAt(1, 3)->lockState = 2;
    EXPECT_EQ(task->getLetterNodesBelow(task->nodes[0], true),
              (std::vector<LetterNode*>{letterAt(1, 4), letterAt(3, 4)}));
    // Row 4 is blocked by the wall, so both sides count. In row 3 the middle letter and the left
    // one are covered, leaving {3, 3}. From row 2 down the column is open again and gives its own
    // letters.
    EXPECT_EQ(task->getLetterNodesBelow(task->nodes[0], false),
              (std::vector<LetterNode*>{letterAt(1, 4), letterAt(3, 4), letterAt(3, 3), letterAt(2, 2),
                                        letterAt(2, 1), letterAt(2, 0)}));

    // Empty cells below, at the board's edge: only the one side inside the board counts.
    GameNode* edge = task->nodes[2];
    // Must come before place(), which fills the new cell but does not clear the old one; the board
    // would otherwise hold the object twice.
    board->take(edge);
    board->place(edge, {5, 3});
    board->take(board->getNode(5, 2));
    EXPECT_EQ(task->getLetterNodesBelow(edge, true), std::vector<LetterNode*>{letterAt(4, 2)});
}

}  // namespace
