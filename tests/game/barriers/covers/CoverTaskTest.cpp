/*
 * Tests the tasks that ask the player to clear ice or viral covers, from placing the covers to
 * scores, hits, spreading, restart and word hints. Configuring a task draws cells from the shared
 * list of free cells and makes a cover for each. The covers are then laid on letters, after which
 * entered handles a word and gameNodesFallingFinished carries out the spread that the word has
 * left pending. Completion and the number left follow the live covers, while the score follows the
 * number asked for.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/barriers/IceNode.h"
#include "game/barriers/ViralNode.h"
#include "game/tasks/IceTask.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/ViralTask.h"
#include "tests/game/barriers/covers/CoverTestSupport.h"

namespace {

using cover_testing::CoverTest;

class CoverTaskTest : public CoverTest {
  protected:
    void SetUp() override {
        CoverTest::SetUp();
        connectTaskClasses();
    }

    // A task of the kind, configured on the full board of free cells.
    CoverTask* configured(TaskType type, int difficulty, int armor = 1) {
        task = engine::RefPtr<BaseTask>(taskTypeCreateTask(type));
        auto* cover = dynamic_cast<CoverTask*>(task.get());
        // Set before config, which makes the covers.
        cover->coverArmor = armor;
        cover->config(difficulty);
        return cover;
    }

    // Fills the board with letters and lays the task's covers as the level scene does.
    void fillAndLay(CoverTask* cover) {
        // The letters come first, because each cover is laid on whatever already stands at its
        // cell.
        fillWithLetters();
        for (GameNode* node : cover->addNodes())
            lay(static_cast<CoverNode*>(node), at(node->gamePos));
        cover->setupFinished();
    }

    // The word's tiles are the letters at the cells.
    std::vector<LetterNode*> tilesAt(const std::vector<GamePos>& cells) {
        std::vector<LetterNode*> tiles;
        for (GamePos cell : cells)
            tiles.push_back(static_cast<LetterNode*>(at(cell)));
        return tiles;
    }

    // A task of the kind with one cover on each of the cells.
    CoverTask* configuredAt(TaskType type, const std::vector<GamePos>& cells, int armor = 1) {
        // The task draws its own cells, and the loop then moves the covers to the wanted ones.
        // This must happen before they are laid. Enough free cells are needed as well, since a
        // cover is missing for each one that cannot be drawn.
        CoverTask* cover = configured(type, static_cast<int>(cells.size()), armor);
        for (size_t i = 0; i < cells.size(); ++i)
            cover->coverNodes[i]->gamePos = cells[i];
        return cover;
    }

    engine::RefPtr<BaseTask> task;
};

TEST_F(CoverTaskTest, BothKindsCoverAtMostSevenTenthsOfTheBoard) {
    const struct {
        TaskType type;
        bool viral;
        int lockKind;
    } kinds[] = {{TaskType::Ice, false, 2}, {TaskType::Viral, true, 1}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(taskTypeDebugName(kind.type));
        auto& free = GamePlayManager::getInstance()->freePositions;
        // The first kind uses up cells, so the list is filled again for the second.
        free.clear();
        for (int cell = 0; cell < 60; ++cell)
            free.push_back(cell);
        // 50 covers are asked for, but seven tenths of 60 cells is 42, which leaves 18 free.
        CoverTask* cover = configured(kind.type, 50);
        EXPECT_EQ(cover->getTaskType(), kind.type);
        EXPECT_EQ(cover->coverCount, 42);
        EXPECT_EQ(cover->count, 42);
        EXPECT_EQ(cover->armor, 1);
        EXPECT_EQ(cover->coverNodes.size(), 42u);
        EXPECT_EQ(GamePlayManager::getInstance()->freePositions.size(), 18u);
        // The score comes to 15 for each cover: 42 * 15 = 630.
        EXPECT_EQ(cover->baseScores(), 630);
        EXPECT_EQ(cover->leftCount(), 42);
        EXPECT_FALSE(cover->completed());
        // A set drops repeated cells, so a size of 42 means that no two covers share one.
        std::set<int> distinct;
        for (GamePos cell : cover->positions())
            distinct.insert(gamePosPointToAbs(cell));
        EXPECT_EQ(distinct.size(), 42u);
        for (int free : GamePlayManager::getInstance()->freePositions)
            EXPECT_EQ(distinct.count(free), 0u) << "a cover's cell leaves the free cells";
        for (GameNode* node : cover->coverNodes) {
            auto* laid = dynamic_cast<CoverNode*>(node);
            ASSERT_NE(laid, nullptr);
            EXPECT_EQ(dynamic_cast<ViralNode*>(node) != nullptr, kind.viral);
            EXPECT_EQ(laid->lockKind, kind.lockKind);
            EXPECT_EQ(laid->owner, cover);
            EXPECT_TRUE(laid->unusedYet());
        }
        EXPECT_EQ(cover->addNodes().size(), 42u);
        EXPECT_NE(cover->taskInfo(), "");
        engine::RefPtr<engine::Node> icon(cover->createTaskIcon());
        EXPECT_NE(icon.get(), nullptr);
    }
}

TEST_F(CoverTaskTest, TooFewFreeCellsMakeFewerCoversButTheScoreKeepsTheNumberAskedFor) {
    auto& free = GamePlayManager::getInstance()->freePositions;
    // Cells are taken at 20, 19 and 18 free, and at 17 it stops, which makes three covers.
    free.resize(20);
    CoverTask* cover = configured(TaskType::Ice, 10);
    EXPECT_EQ(cover->coverNodes.size(), 3u) << "a cell is taken while 18 or more are free";
    EXPECT_EQ(free.size(), 17u);
    EXPECT_EQ(cover->count, 10);
    // 10 * 15 = 150, from the ten asked for and not from the three made.
    EXPECT_EQ(cover->baseScores(), 150);
    EXPECT_EQ(cover->leftCount(), 3);

    free.resize(17);
    CoverTask* none = configured(TaskType::Viral, 10);
    EXPECT_TRUE(none->coverNodes.empty());
    EXPECT_TRUE(none->completed()) << "a task without covers is done at once";
    EXPECT_EQ(none->baseScores(), 150);
}

TEST_F(CoverTaskTest, AWordHitsEachCoverNextToItOnceWithTheNumberOfItsTiles) {
    // An armor of 5 outlasts the first word's three hits and falls to the next word's two.
    CoverTask* cover = configuredAt(TaskType::Ice, {{2, 2}}, 5);
    fillAndLay(cover);
    CoverNode* ice = static_cast<CoverNode*>(cover->coverNodes.front());
    ASSERT_EQ(ice->gamePos, GamePos(2, 2));
    playedSounds();

    // All three tiles touch (2, 2), so this single word brings three hits but just one sound.
    cover->entered("cat", tilesAt({{1, 2}, {3, 2}, {2, 1}}));
    EXPECT_EQ(ice->hits, 3);
    EXPECT_FALSE(cover->spreadFlag);
    EXPECT_EQ(playedCount("task_ice_hit"), 1u);
    EXPECT_TRUE(cover->hitAnimating);
    EXPECT_EQ(cover->gameResultAlertDelay(3), 1.0f);
    // Just past the one second that the delay lasts, so the hit no longer holds back the result.
    run(1.05f);
    EXPECT_FALSE(cover->hitAnimating);
    EXPECT_EQ(cover->gameResultAlertDelay(3), 0);

    // Tiles farther away hit nothing: the cover will spread and no sound plays.
    cover->entered("act", tilesAt({{0, 0}, {5, 5}, {3, 3}}));
    // The tile at (3, 3) touches the cover's corner only, and a diagonal cell is no neighbour.
    EXPECT_EQ(ice->hits, 3);
    EXPECT_TRUE(cover->spreadFlag);
    EXPECT_EQ(playedCount("task_ice_hit"), 0u);

    cover->entered("tack", tilesAt({{2, 3}, {1, 2}}));
    EXPECT_TRUE(ice->destroyed());
    EXPECT_EQ(ice->getParent(), nullptr);
    EXPECT_EQ(at({2, 2})->lockState, 2) << "freed only at the end of the word";
    EXPECT_EQ(GamePlayManager::getInstance()->uncoveredNodes, std::vector<GameNode*>{at({2, 2})});
    EXPECT_TRUE(cover->completed());

    // A finished task ignores words and keeps its flag.
    cover->spreadFlag = false;
    cover->entered("taco", tilesAt({{0, 0}}));
    EXPECT_FALSE(cover->spreadFlag);
}

TEST_F(CoverTaskTest, OnlyAWordThatSparesEveryCoverMakesOneSpreadAfterTheFall) {
    CoverTask* cover = configured(TaskType::Ice, 3);
    fillAndLay(cover);
    ASSERT_EQ(cover->leftCount(), 3);
    playedSounds();

    // The flag is set when the task is made: the first fall spreads.
    cover->gameNodesFallingFinished();
    // Three covers at the start and one from the spread.
    EXPECT_EQ(cover->leftCount(), 4);
    EXPECT_EQ(cover->coverNodes.size(), 4u);
    EXPECT_EQ(cover->addedCovers.size(), 1u);
    EXPECT_EQ(playedCount("task_ice_spread"), 1u);
    // A second fall with no word in between must change nothing.
    cover->gameNodesFallingFinished();
    EXPECT_EQ(cover->leftCount(), 4) << "the flag was used up";

    // A word next to a cover makes none.
    GameNode* object = under(cover->coverNodes.front());
    std::vector<LetterNode*> nextTo;
    for (GamePos cell : getNeighbors(object->gamePos)) {
        // Locked neighbours lie under covers themselves and cannot be part of a word.
        if (at(cell)->lockState == 0)
            nextTo.push_back(static_cast<LetterNode*>(at(cell)));
    }
    ASSERT_FALSE(nextTo.empty());
    cover->entered("cat", {nextTo.front()});
    GamePlayManager::getInstance()->uncoveredNodes.clear();
    cover->gameNodesFallingFinished();
    EXPECT_EQ(cover->leftCount(), 3);
    EXPECT_EQ(playedCount("task_ice_spread"), 0u);
}

TEST_F(CoverTaskTest, ASpreadWithoutAFreeNeighbourIsDroppedSilently) {
    CoverTask* cover = configuredAt(TaskType::Ice, {{0, 0}});
    // The covered corner's neighbours are both locked.
    letterAt({0, 0});
    lay(static_cast<CoverNode*>(cover->coverNodes.front()), at({0, 0}));
    blockAt({1, 0})->lockState = 1;
    blockAt({0, 1})->lockState = 2;
    cover->setupFinished();
    playedSounds();
    cover->gameNodesFallingFinished();
    EXPECT_EQ(cover->leftCount(), 1);
    EXPECT_EQ(cover->coverNodes.size(), 1u);
    EXPECT_EQ(playedCount("task_ice_spread"), 0u);
    // The flag is used up even when no place was found, so the spread is not made up for after a
    // later fall.
    EXPECT_FALSE(cover->spreadFlag);
}

TEST_F(CoverTaskTest, ARestartKeepsOnlyTheInitialCoversAndFreesEveryObject) {
    CoverTask* cover = configured(TaskType::Viral, 4);
    fillAndLay(cover);
    const std::vector<GameNode*> initial = cover->coverNodes;
    std::vector<GameNode*> objects;
    for (int i = 0; i < 2; ++i) {
        // The flag is raised again for each round because the fall before has lowered it. Two
        // rounds bring the four covers to six.
        cover->spreadFlag = true;
        cover->gameNodesFallingFinished();
    }
    ASSERT_EQ(cover->coverNodes.size(), 6u);
    // Done before the hit below, as a destroyed cover no longer leads to its object.
    for (GameNode* node : cover->coverNodes)
        objects.push_back(under(node));
    // One of the initial covers is destroyed, so the restart has to make it whole as well as drop
    // the spread ones.
    cover->coverNodes.front()->hit(1);
    // The play manager frees the objects at the end of the word.
    for (GameNode* uncovered : GamePlayManager::getInstance()->uncoveredNodes)
        uncovered->lockState = 0;
    // Puts the flag in a known state, different from that of a new task, to show that reset does
    // not touch it.
    cover->spreadFlag = false;

    cover->reset();
    EXPECT_EQ(cover->coverNodes, initial);
    EXPECT_TRUE(cover->addedCovers.empty());
    EXPECT_FALSE(cover->spreadFlag) << "the flag is left as it was";
    for (GameNode* object : objects) {
        EXPECT_EQ(object->lockState, 0);
        EXPECT_FALSE(hasCover(object));
    }
    for (GameNode* node : initial)
        EXPECT_TRUE(node->unusedYet()) << "whole again and queued for the board";
    EXPECT_EQ(cover->addNodes().size(), 4u);
}

TEST_F(CoverTaskTest, HintsPointNextToTheLiveCoversAndAnswerAtOnceWithoutSuchLetters) {
    CoverTask* cover = configuredAt(TaskType::Ice, {{0, 0}, {3, 3}});
    fillAndLay(cover);
    std::set<std::pair<float, float>> cells;
    // The corner cover has two neighbours on the board and the one at (3, 3) has four, which makes
    // six cells.
    for (GamePos cell : cover->getHintGamePositions("any"))
        cells.insert({cell.x, cell.y});
    EXPECT_EQ(cells, (std::set<std::pair<float, float>>{{1, 0}, {0, 1}, {2, 3}, {4, 3}, {3, 2}, {3, 4}}));
    // The set above would hide repeated cells, so the length of the answer is checked separately.
    EXPECT_EQ(cover->getHintGamePositions("any").size(), 6u);

    // Only letters far from both covers: the answer comes at once, empty.
    int answers = 0;
    // The placeholder shows that the callback really passed an empty list, and that the variable
    // was not simply empty from the start.
    std::vector<std::string> words{"<none>"};
    cover->getWordHints(tilesAt({{5, 9}, {5, 8}}), [&](const std::vector<std::string>& found) {
        ++answers;
        words = found;
    });
    // Checked right after the call without advancing the clock, so the answer must have come
    // during the call itself.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(words.empty());

    // Destroyed covers point nowhere.
    for (GameNode* node : cover->coverNodes)
        static_cast<CoverNode*>(node)->hit(1);
    EXPECT_TRUE(cover->getHintGamePositions("any").empty());
    // A destroyed cover is off its object for a good reason and must not be reported like a stray
    // one.
    EXPECT_EQ(eventCount("CoveredNodeIsNotGameNodeError"), 0u);
}

TEST_F(CoverTaskTest, ACoverOffAnyBoardObjectIsReportedAndSkipped) {
    CoverTask* cover = configuredAt(TaskType::Ice, {{0, 0}});
    // Put straight on the board, the live cover has no object beneath it, so there is no cell from
    // which to find its neighbours.
    board->addChild(cover->coverNodes.front());
    cover->entered("cat", {letterAt({1, 0})});
    EXPECT_FALSE(cover->coverNodes.front()->destroyed());
    EXPECT_TRUE(cover->spreadFlag);
    EXPECT_EQ(eventCount("CoveredNodeIsNotGameNodeError"), 1u);
    cover->getHintGamePositions("cat");
    // The report is made anew each time the stray cover is met, once for the word and once for the
    // hint.
    EXPECT_EQ(eventCount("CoveredNodeIsNotGameNodeError"), 2u);
}

}  // namespace
