/*
 * Checks what the object tasks set up from the difficulty, the level and the free cells: how many
 * objects they make, with which armour, cells and scores, and how many may be on the board at
 * once. The tasks draw from one shared list, freeCells(), and take cells out of it, so a task
 * configured later has to do with what is left. Tests therefore refill or trim that list, and set
 * the level where it matters, before they configure a task.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/tasks/CoinTask.h"
#include "game/tasks/GoldTask.h"
#include "game/tasks/MonsterNode.h"
#include "game/tasks/MonsterTask.h"
#include "game/tasks/MultiHitTask.h"
#include "game/tasks/PearlTask.h"
#include "game/tasks/TrashTask.h"
#include "tests/game/tasks/objecttasks/ObjectTasksTestSupport.h"

namespace {

using ObjectTaskConfigTest = objecttasks_testing::ObjectTasksTest;

// One row of expected results. nodeCount is the number the task aims for and made the number of
// objects it really got; nodeArmor is the task's figure and objectArmor what each object carries,
// which differ for blocks and coins. freeLeft counts what remains of 60 cells.
struct ConfigCase {
    std::string name;
    std::function<GameNodeTask*(int)> make;
    int level;
    int difficulty;
    int nodeCount;
    int nodeArmor;
    int maxNodesOnBoard;
    size_t made;
    int objectArmor;
    int baseScores;
    size_t freeLeft;
};

TEST_F(ObjectTaskConfigTest, CountsArmourBatchesAndScoresFollowTheDifficultyAndTheLevel) {
    const auto pearls = [this](int d) -> GameNodeTask* { return configured<PearlTask>(d); };
    const auto gold = [this](int d) -> GameNodeTask* { return configured<GoldTask>(d); };
    const auto trash = [this](int d) -> GameNodeTask* { return configured<TrashTask>(d); };
    const auto blocks = [this](int d) -> GameNodeTask* { return configured<MultiHitTask>(d); };
    const auto coins = [this](int d) -> GameNodeTask* { return configured<CoinTask>(d); };
    const auto monsters = [this](int d) -> GameNodeTask* { return configured<MonsterTask>(d); };
    // Scores go by the number aimed for: 18 blocks at 60 each give 1080 though 15 are made. Trash
    // divides the difficulty by its armour and rounds up: 45 over 2 is 23 blocks, 11 of them at
    // once, scoring 23 * 2 * 15 = 690. Blocks leave 45 cells free in every row, since each of the
    // fifteen 2 x 2 blocks gives up one cell, used or not.
    const std::vector<ConfigCase> cases = {
        {"pearls: a quarter of the difficulty", pearls, 1, 45, 11, 4, 60, 11, 4, 660, 49},
        {"too small for one pearl", pearls, 1, 3, 0, 4, 60, 0, 4, 0, 60},
        {"gold: one per point, at most 42", gold, 1, 45, 42, 1, 60, 42, 1, 630, 18},
        {"trash on an even level", trash, 8, 45, 42, 1, 21, 42, 1, 630, 18},
        {"trash on an odd level below 50", trash, 7, 45, 42, 1, 21, 42, 1, 630, 18},
        {"trash on an odd level from 50", trash, 77, 45, 23, 2, 11, 23, 2, 690, 37},
        {"trash on an odd level from 100", trash, 123, 34, 12, 3, 6, 12, 3, 540, 48},
        {"trash on an even level above 100", trash, 124, 34, 34, 1, 17, 34, 1, 510, 26},
        {"a lone trash block still comes onto the board", trash, 8, 1, 1, 1, 1, 1, 1, 15, 59},
        {"blocks: one per 2 x 2 block at most", blocks, 1, 45, 18, 2, 18, 15, INT_MAX, 1080, 45},
        {"blocks on a two-task level", blocks, 1, 34, 13, 2, 13, 13, INT_MAX, 780, 45},
        {"at least one block", blocks, 1, 1, 1, 2, 1, 1, INT_MAX, 60, 45},
        {"three coins whatever the difficulty", coins, 1, 45, 3, 0, 60, 3, INT_MAX, 300, 57},
        {"two monsters whatever the difficulty", monsters, 1, 5, 2, 3, 2, 2, 3, 320, 58},
    };
    for (const ConfigCase& c : cases) {
        SCOPED_TRACE(c.name);
        freeAllCells();
        // Set before the task is made, because trash takes its armour from the level: difficulty
        // 45 gives 42 blocks of one on level 7 but 23 blocks of two on level 77.
        setLevel(c.level);
        GameNodeTask* task = c.make(c.difficulty);
        EXPECT_EQ(task->nodeCount, c.nodeCount);
        EXPECT_EQ(task->nodeArmor, c.nodeArmor);
        EXPECT_EQ(task->maxNodesOnBoard, c.maxNodesOnBoard);
        ASSERT_EQ(task->nodes.size(), c.made);
        for (GameNode* node : task->nodes) {
            EXPECT_EQ(node->armor, c.objectArmor);
            EXPECT_EQ(node->owner, task);
            EXPECT_TRUE(node->unusedYet());
        }
        EXPECT_EQ(task->baseScores(), c.baseScores);
        EXPECT_EQ(task->leftCount(), static_cast<int>(c.made));
        // A task that made no object, like the pearls at difficulty 3, counts as complete from the
        // start.
        EXPECT_EQ(task->completed(), c.made == 0);
        // Blocks beyond the count give their cells to nobody.
        EXPECT_EQ(freeCells().size(), c.freeLeft);
    }
}

TEST_F(ObjectTaskConfigTest, TrashBeyondTheFreeCellsWaitsForRefillsWhileGoldThatFoundNoRoomIsDropped) {
    // The top 20 cells are free, so the bottom-left cell is not among them.
    freeCells().erase(freeCells().begin(), freeCells().begin() + 40);
    setLevel(8);
    TrashTask* trash = configured<TrashTask>(45);
    ASSERT_EQ(trash->nodes.size(), 42u);
    // Three cells were free above the floor of 18; the rest queue for the bottom-left cell.
    EXPECT_EQ(freeCells().size(), 17u);
    const auto atCorner = std::count_if(trash->nodes.begin(), trash->nodes.end(),
                                        [](GameNode* n) { return n->gamePos == GamePos(0, 0); });
    // Of the 42 blocks three got cells of their own, so at least 39 wait at the corner.
    EXPECT_GE(atCorner, 39);
    const auto cornerCells = [trash] {
        const std::vector<GamePos> cells = trash->positions();
        return std::count(cells.begin(), cells.end(), GamePos(0, 0));
    };
    EXPECT_EQ(trash->positions().size(), 3u) << "the queued blocks hold no cell for the barriers to cover";
    EXPECT_EQ(cornerCells(), 0);

    // One block per cell at the first filling; the others wait.
    const std::vector<GameNode*> placed = board->firstFill(*trash);
    // The three blocks with their own cells and one from the corner queue.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(cornerCells(), 1) << "the corner block holds its cell now";
    EXPECT_EQ(trash->leftCount(), 42);
    std::vector<GameNode*> refill = trash->addNodes();
    // At most 21 blocks may be on the board, half of 42, and four are there, so 17 are due.
    ASSERT_EQ(refill.size(), 21u - 4u);
    for (GameNode* node : refill)
        EXPECT_TRUE(node->unusedYet());
    // A destroyed block makes room for one more and never comes back itself.
    placed[0]->destroy();
    // Once the destroyed block is off the board three remain, so the next batch grows from 17 to
    // 18.
    board->take(placed[0]);
    refill = trash->addNodes();
    EXPECT_EQ(refill.size(), 21u - 3u);
    EXPECT_EQ(std::count(refill.begin(), refill.end(), placed[0]), 0);
    EXPECT_EQ(trash->leftCount(), 41);

    freeAllCells();
    // Again 20 free cells, this time for gold: it makes the three objects that find a cell and
    // queues nothing for the corner.
    freeCells().resize(20);
    GoldTask* gold = configured<GoldTask>(45);
    ASSERT_EQ(gold->nodes.size(), 3u);
    // A letter already stands on the third object's cell. The first filling then places two and
    // destroys the third, so the task does not wait for gold that can never come.
    board->placeLetter(gold->nodes[2]->gamePos, "a");
    EXPECT_EQ(board->firstFill(*gold).size(), 2u);
    EXPECT_TRUE(gold->nodes[2]->destroyed());
    EXPECT_EQ(gold->leftCount(), 2);
    EXPECT_TRUE(gold->addNodes().empty());
}

TEST_F(ObjectTaskConfigTest, BlocksStandOnePerTwoByTwoBlockSharingTheColumnOfTheirBlockColumn) {
    // The cells are drawn at random, so the rule is tried with several fixed seeds, which keep a
    // failure repeatable.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        freeAllCells();
        MultiHitTask* task = configured<MultiHitTask>(45);
        ASSERT_EQ(task->nodes.size(), 15u);
        std::set<std::pair<int, int>> blocks;
        // Six columns make three pairs. The cell (3, 7) belongs to block (1, 3) and adds column 3
        // to the second set; a set with two entries would mean that the blocks of one pair do not
        // line up.
        std::vector<std::set<int>> columns(3);
        for (GameNode* node : task->nodes) {
            const int column = static_cast<int>(node->gamePos.x);
            const int row = static_cast<int>(node->gamePos.y);
            blocks.insert({column / 2, row / 2});
            columns[static_cast<size_t>(column / 2)].insert(column);
            EXPECT_EQ(std::count(freeCells().begin(), freeCells().end(), gamePosPointToAbs(node->gamePos)),
                      0);
        }
        EXPECT_EQ(blocks.size(), 15u);
        for (const std::set<int>& used : columns)
            EXPECT_EQ(used.size(), 1u);
        // The task still aims for 18, although the board has room for 15.
        EXPECT_EQ(task->count, 18);
        EXPECT_EQ(task->armor, 2);
    }

    // Cells another task took cost their blocks; blocks beyond the count give their cells to nobody.
    freeAllCells();
    // Drops the first 30 cells, rows 0 to 4, so blocks can stand from row 5 up.
    freeCells().erase(freeCells().begin(), freeCells().begin() + 30);
    MultiHitTask* lower = configured<MultiHitTask>(10);
    EXPECT_EQ(lower->nodes.size(), 4u);
    for (GameNode* node : lower->nodes)
        EXPECT_GE(node->gamePos.y, 5);
    // Six whole 2 x 2 blocks remain on rows 6 to 9 and give up one cell each, so at most 24 of the
    // 30 stay free; the three blocks cut by row 4 may take more.
    EXPECT_LE(freeCells().size(), 24u);
}

TEST_F(ObjectTaskConfigTest, CoinsAndMonstersTakeDistinctTopCellsAndLoseTheColumnsAlreadyTaken) {
    CoinTask* coins = configured<CoinTask>(45);
    std::set<int> columns;
    for (GameNode* coin : coins->nodes) {
        EXPECT_EQ(coin->gamePos.y, 9);
        columns.insert(static_cast<int>(coin->gamePos.x));
    }
    EXPECT_EQ(columns.size(), 3u);

    // Configured on the list the coins have already drawn from, so the monsters must land in the
    // three columns the coins left.
    MonsterTask* monsters = configured<MonsterTask>(45);
    for (GameNode* monster : monsters->nodes) {
        EXPECT_EQ(monster->gamePos.y, 9);
        EXPECT_EQ(columns.count(static_cast<int>(monster->gamePos.x)), 0u);
        EXPECT_TRUE(static_cast<MonsterNode*>(monster)->getImmortal());
    }

    // Only the three top cells the coins left: the monsters may get fewer, the score still counts two.
    freeAllCells();
    // Cells are numbered row by row, six to a row, so 54 to 56 are columns 0 to 2 of the top row.
    // Columns 3 to 5 stay open.
    std::erase_if(freeCells(), [](int cell) { return cell >= 54 && cell < 57; });
    MonsterTask* fewer = configured<MonsterTask>(45);
    EXPECT_LE(fewer->nodes.size(), 2u);
    for (GameNode* monster : fewer->nodes)
        EXPECT_GE(monster->gamePos.x, 3);
    // Two monsters at 160 each, however many found a cell.
    EXPECT_EQ(fewer->baseScores(), 320);
}

}  // namespace
