/*
 * Checks how the special-letter task makes its tiles, hands them to the board in batches and
 * counts them off as words use them. A recording subclass logs the calls to animateDestroyFor and
 * updateInfo and passes them on, so a test sees both the request and its real effect. Most tests
 * start from taskOnBoard, give words straight to entered(), and call clearDestroyed before they
 * ask addNodes for the next tiles.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/LetterCase.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/tasks/UseLetterNode.h"
#include "game/tasks/UseLetterNodeTask.h"
#include "tests/game/tasks/objects/ObjectTaskTestSupport.h"

namespace {

// The special-letter task recording the flights and count updates it asks for.
class RecordingUseLetterTask : public UseLetterNodeTask {
  public:
    RecordingUseLetterTask() = default;
    static BaseTask* create() { return engine::createInitialized<RecordingUseLetterTask>(); }
    void animateDestroyFor(const std::vector<GameNode*>& nodes) override {
        // Stored before the base method runs: one entry per call, with the nodes in the order they
        // were passed.
        flights.push_back(nodes);
        UseLetterNodeTask::animateDestroyFor(nodes);
    }
    void updateInfo() override {
        ++updates;
        UseLetterNodeTask::updateInfo();
    }
    std::vector<std::vector<GameNode*>> flights;
    int updates = 0;
};

class UseLetterNodeTaskTest : public object_task_testing::ObjectTaskTest {
  protected:
    // A configured task whose first batch is on the board, every other cell a plain letter.
    RecordingUseLetterTask* taskOnBoard(int difficulty) {
        auto* task = makeTask<RecordingUseLetterTask>();
        task->config(difficulty);
        // The special tiles go onto the board first; plain letters then take the cells that are
        // left.
        board->firstFill(*task);
        board->fillLetters("e");
        // Brings the shown count up to date for the new tiles, then zeroes the counter, so a test
        // sees just the updates its own words cause.
        task->updateInfo();
        task->updates = 0;
        return task;
    }
    // The flying copies of special tiles over the scene, by their letters.
    std::vector<std::string> flyingLetters() const {
        std::vector<std::string> letters;
        for (engine::Node* child : scene->getChildren()) {
            if (child == board->boardNode())
                continue;
            // A flying copy sits one level down, inside a holder that is the scene's child, so the
            // search goes through the children of each child except the board.
            for (engine::Node* inner : child->getChildren()) {
                if (auto* copy = dynamic_cast<UseLetterNode*>(inner))
                    letters.push_back(copy->getLetter());
            }
        }
        return letters;
    }
    static LetterNode* tile(RecordingUseLetterTask* task, size_t i) {
        // The cast is unchecked and so is the index: i must be below nodes.size(), which for
        // difficulty 20 means 0 to 19, with 0 to 9 on the board at first.
        return static_cast<LetterNode*>(task->nodes[i]);
    }
};

TEST_F(UseLetterNodeTaskTest, TheDifficultySetsHowManyTilesThereAreAndHowManyShowAtOnce) {
    // The tile count follows the difficulty but stays within 20 and 60, and half of it, rounded
    // down, shows at once: 55 gives 55 tiles and 27 on the board. At most 43 of the 60 cells are
    // handed out, which leaves 17 free.
    const struct {
        int difficulty;
        int tiles;
        int atOnce;
        size_t withRandomCells;
    } cases[] = {{10, 20, 10, 20}, {55, 55, 27, 43}, {80, 60, 30, 43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // config() takes cells out of the shared list, so each case needs all 60 back before it
        // starts.
        freeCells().clear();
        for (int cell = 0; cell < 60; ++cell)
            freeCells().push_back(cell);
        auto* task = makeTask<UseLetterNodeTask>();
        task->config(c.difficulty);
        EXPECT_EQ(task->nodeCount, c.tiles);
        EXPECT_EQ(task->count, c.tiles);
        EXPECT_EQ(task->maxNodesOnBoard, c.atOnce);
        EXPECT_EQ(task->baseScores(), 15 * c.tiles);
        ASSERT_EQ(task->nodes.size(), static_cast<size_t>(c.tiles));
        EXPECT_EQ(freeCells().size(), 60 - c.withRandomCells);
        for (size_t i = 0; i < task->nodes.size(); ++i) {
            auto* special = dynamic_cast<UseLetterNode*>(task->nodes[i]);
            ASSERT_NE(special, nullptr);
            EXPECT_EQ(special->owner, task);
            EXPECT_EQ(special->armor, 1);
            EXPECT_FALSE(special->getLetter().empty());
            // Tiles that got no random cell keep (0, 0): with 55 tiles those are the twelve from
            // index 43 on.
            if (i >= c.withRandomCells) {
                EXPECT_EQ(special->gamePos, GamePos(0, 0));
            }
        }
        EXPECT_EQ(task->addNodes().size(), static_cast<size_t>(c.atOnce));
    }
}

TEST_F(UseLetterNodeTaskTest, TheFirstFillingShowsHalfTheTilesAndTheRestComeLater) {
    RecordingUseLetterTask* task = taskOnBoard(55);
    int onBoard = 0;
    for (GameNode* node : task->nodes)
        onBoard += node->used() ? 1 : 0;
    EXPECT_EQ(onBoard, 27);
    EXPECT_EQ(task->leftCount(), 55);
    // The 27 tiles on the board already fill the limit, so nothing is handed out although 28 are
    // still queued.
    EXPECT_TRUE(task->addNodes().empty());

    // A used tile makes room for the first queued one.
    task->entered("word", {tile(task, 0)});
    board->clearDestroyed();
    // Using tile 0 leaves 26 of 27 on the board, so exactly one tile is due. The first batch was
    // indices 0 to 26, which makes index 27 the next.
    EXPECT_EQ(task->addNodes(), std::vector<GameNode*>{task->nodes[27]});
}

TEST_F(UseLetterNodeTaskTest, AWordUsesItsSpecialTilesOnceEachAndAWordWithoutThemChangesNothing) {
    RecordingUseLetterTask* task = taskOnBoard(20);
    LetterNode* plain = board->placeLetter({5, 9}, "t");
    playedSounds();

    task->entered("word", {plain});
    EXPECT_TRUE(task->flights.empty());
    EXPECT_EQ(task->updates, 0);

    tile(task, 1)->setLetter("k");
    tile(task, 3)->setLetter("o");
    // Tile 3 is passed twice and ahead of tile 1. The flight below lists each once, in the order
    // of the word and without the plain letter, and the count falls by two, from 20 to 18.
    task->entered("word", {tile(task, 3), plain, tile(task, 1), tile(task, 3)});
    EXPECT_TRUE(tile(task, 1)->destroyed());
    EXPECT_TRUE(tile(task, 3)->destroyed());
    EXPECT_EQ(task->flights, (std::vector<std::vector<GameNode*>>{{tile(task, 3), tile(task, 1)}}));
    EXPECT_EQ(task->updates, 1);
    EXPECT_EQ(task->leftCount(), 18);
    EXPECT_TRUE(playedSounds().empty());
    EXPECT_EQ(flyingLetters(), (std::vector<std::string>{"o", "k"}));
    // The task's own count has dropped already, but the panel goes on showing 20 until the copies
    // have flown; a little over a second later it shows 18.
    EXPECT_EQ(task->taskInfoNode->leftCount, 20);
    run(1.05f);
    EXPECT_TRUE(flyingLetters().empty());
    EXPECT_EQ(task->taskInfoNode->leftCount, 18);
}

TEST_F(UseLetterNodeTaskTest, ACoveredTileCannotBeUsedOrHintedButCountsAsLeft) {
    RecordingUseLetterTask* task = taskOnBoard(20);
    tile(task, 2)->lockState = 1;
    const std::vector<LetterNode*> selectable = task->nodesCanBeSelected();
    // Difficulty 20 gives 20 tiles with ten on the board; the locked one is left out, so nine
    // remain.
    EXPECT_EQ(selectable.size(), 9u);
    EXPECT_EQ(std::find(selectable.begin(), selectable.end(), tile(task, 2)), selectable.end());
    const std::vector<GamePos> cells = task->getHintGamePositions("any");
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0], task->nodes[0]->gamePos);
    EXPECT_EQ(std::find(cells.begin(), cells.end(), task->nodes[2]->gamePos), cells.end());

    task->entered("word", {tile(task, 2)});
    EXPECT_FALSE(tile(task, 2)->destroyed());
    EXPECT_EQ(task->leftCount(), 20);
}

TEST_F(UseLetterNodeTaskTest, TheTaskIsCompleteOnlyWhenTheQueuedTilesHaveComeAndBeenUsed) {
    RecordingUseLetterTask* task = taskOnBoard(20);
    // Twenty tiles come in two batches of ten. After the first word the board has no special tile
    // left, yet ten are queued, so completed() must still be false; the second word makes it true.
    for (int round = 0; round < 2; ++round) {
        std::vector<LetterNode*> word;
        for (LetterNode* special : task->nodesCanBeSelected())
            word.push_back(special);
        ASSERT_EQ(word.size(), 10u);
        task->entered("word", word);
        board->clearDestroyed();
        EXPECT_EQ(task->completed(), round == 1);
        // Twenty tiles all found random cells, so the second ten come onto their own.
        for (GameNode* node : task->addNodes())
            board->place(node, node->gamePos);
    }
    EXPECT_EQ(task->leftCount(), 0);
    const size_t flights = task->flights.size();
    // A word without special tiles asks for no flight after completion either.
    task->entered("word", {});
    EXPECT_EQ(task->flights.size(), flights);
}

TEST_F(UseLetterNodeTaskTest, EveryTileDrawsItsLetterFromTheSupplyAndANewOneOnReset) {
    RecordingUseLetterTask* task = taskOnBoard(20);
    const std::vector<std::string>& supply = LettersManager::getInstance()->getLetters();
    std::vector<std::string> before;
    for (size_t i = 0; i < task->nodes.size(); ++i) {
        before.push_back(tile(task, i)->getLetter());
        EXPECT_NE(std::find(supply.begin(), supply.end(), before.back()), supply.end()) << before.back();
    }
    tile(task, 0)->destroy();
    // The supply is reset before the tiles draw again, so the board letters counted below come
    // from those twenty draws alone.
    LettersManager::getInstance()->reset();
    task->reset();
    EXPECT_FALSE(tile(task, 0)->destroyed());
    // Twenty new draws on an empty board count every one of them on the board.
    EXPECT_EQ(LettersManager::getInstance()->getBoardLetters().size(), 20u);
    // The label shows capitals while the tile keeps the letter as it was drawn, so the two are
    // compared through capitalLetters.
    for (size_t i = 0; i < task->nodes.size(); ++i)
        EXPECT_EQ(tile(task, i)->getLetterLabel()->getString(),
                  engine::capitalLetters(tile(task, i)->getLetter()));
}

TEST_F(UseLetterNodeTaskTest, TheFlyingCopyShowsTheUsedLetter) {
    RecordingUseLetterTask* task = taskOnBoard(20);
    tile(task, 0)->setLetter("k");
    BaseNode* copy = task->destroyAnimationNode(task->nodes[0]);
    ASSERT_NE(copy, nullptr);
    // The copy is a holder with the tile as its one child, the same two levels that flyingLetters
    // walks through.
    ASSERT_EQ(copy->getChildren().size(), 1u);
    auto* letter = dynamic_cast<UseLetterNode*>(copy->getChildren()[0]);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getLetter(), "k");
    EXPECT_EQ(letter->getRotation(), 0);
}

TEST_F(UseLetterNodeTaskTest, TheKindTableMakesTheTaskForItsKind) {
    // The kind table has to be connected first, since the task is then asked for by its kind
    // alone.
    connectTaskClasses();
    const engine::RefPtr<BaseTask> task(taskTypeCreateTask(TaskType::UseLetterNode));
    ASSERT_NE(dynamic_cast<UseLetterNodeTask*>(task.get()), nullptr);
    EXPECT_EQ(task->getTaskType(), TaskType::UseLetterNode);
    EXPECT_FALSE(task->taskInfo().empty());
}

}  // namespace
