/*
 * Checks covers, which lie on other board objects, lock them and take the hits of neighbouring
 * letters in their place. config() hands out the cells, lay() puts a cover on its object, and
 * update() wears it down; when it breaks, its object is listed in GamePlayManager's
 * uncoveredNodes. The end of setup discards covers that were never laid, while a restart or the
 * end of the barrier takes laid ones off. Hints put covers over task objects ahead of plain ones,
 * which a second fixture checks with real word searches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/barriers/BarrierClasses.h"
#include "game/barriers/BoardEffects.h"
#include "game/barriers/ChainNode.h"
#include "game/barriers/CoverBarrier.h"
#include "game/barriers/EarthNode.h"
#include "game/barriers/ViralNode.h"
#include "tests/game/barriers/base/BarrierTestSupport.h"
#include "tests/game/barriers/covers/CoverTestSupport.h"

namespace {

using cover_testing::BlockNode;
using cover_testing::CoverTest;

class CoverBarrierTest : public CoverTest {
  protected:
    void SetUp() override {
        CoverTest::SetUp();
        // Connects the barrier types to their real classes, which barrierTypeCreateBarrier() needs
        // to make them.
        connectBarrierClasses();
    }

    BaseBarrier* configured(BarrierType type, int difficulty, const std::vector<GamePos>& taskCells = {}) {
        // The fixture holds the barrier, so a second call lets the earlier one go, and a test can
        // end the barrier by clearing this member.
        barrier = engine::RefPtr<BaseBarrier>(barrierTypeCreateBarrier(type));
        barrier->config(difficulty, taskCells);
        return barrier.get();
    }

    // The barrier's one cover, moved to the cell and laid over a new block there.
    CoverNode* coverOverBlockAt(GamePos cell, engine::Ref* blockOwner = nullptr) {
        // Takes the last node, so with two covers the first stays free for the test to lay itself.
        // The cell is set before laying because config() has already given the cover another one.
        auto* cover = static_cast<CoverNode*>(barrier->nodes.back());
        cover->gamePos = cell;
        lay(cover, blockAt(cell, blockOwner));
        return cover;
    }

    // Effects are told apart from the blocks and letters on the same board by their z order.
    size_t effectsOnBoard() const {
        return std::count_if(
            board->getChildren().begin(), board->getChildren().end(),
            [](engine::Node* child) { return child->getLocalZOrder() == kBoardEffectZOrder; });
    }

    engine::RefPtr<BaseBarrier> barrier;
};

// Chain and Earth at 23 / 3 make 7 covers, 4 over the task cells and 3 elsewhere. With 11 / 3 = 3
// covers and five task cells, every cover lands on a task cell. Viral makes 6 / 1 = 6 but puts
// none on task cells, and 2 / 3 leaves nothing to make.
TEST_F(CoverBarrierTest, CoversGoOverTaskObjectsFirstThenOnRandomFreeCells) {
    const std::vector<GamePos> fourTaskCells{{0, 0}, {1, 5}, {4, 4}, {5, 9}};
    const std::vector<GamePos> fiveTaskCells{{0, 0}, {1, 5}, {4, 4}, {5, 9}, {3, 3}};
    const struct {
        BarrierType type;
        int difficulty;
        std::vector<GamePos> taskCells;
        size_t covers;
        size_t onTaskCells;
        int armor;
    } cases[] = {
        {BarrierType::Chain, 23, fourTaskCells, 7, 4, 3}, {BarrierType::Earth, 23, fourTaskCells, 7, 4, 3},
        {BarrierType::Chain, 11, fiveTaskCells, 3, 3, 3}, {BarrierType::Ice, 6, fourTaskCells, 6, 4, 1},
        {BarrierType::Viral, 6, fourTaskCells, 6, 0, 1},  {BarrierType::Chain, 2, fourTaskCells, 0, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(barrierTypeDebugName(c.type) + " " + std::to_string(c.difficulty));
        // The tasks have taken their cells already.
        auto& free = GamePlayManager::getInstance()->freePositions;
        free.clear();
        // Leaves the task cells out, so with four of them 56 of the 60 cells are free.
        for (int cell = 0; cell < 60; ++cell) {
            if (std::find(c.taskCells.begin(), c.taskCells.end(), gamePosAbsToPoint(cell)) ==
                c.taskCells.end())
                free.push_back(cell);
        }
        const size_t freeBefore = free.size();
        BaseBarrier* made = configured(c.type, c.difficulty, c.taskCells);
        EXPECT_EQ(made->count, c.difficulty / c.armor);
        EXPECT_EQ(made->armor, c.armor);
        EXPECT_EQ(made->nodeArmor, c.armor);
        ASSERT_EQ(made->nodes.size(), c.covers);
        std::set<int> cells;
        size_t onTask = 0;
        for (GameNode* node : made->nodes) {
            EXPECT_NE(dynamic_cast<CoverNode*>(node), nullptr);
            EXPECT_EQ(node->owner, made);
            EXPECT_EQ(node->armor, c.armor);
            EXPECT_TRUE(node->unusedYet());
            cells.insert(gamePosPointToAbs(node->gamePos));
            // Covers not counted here must have come off the free list: with 7 covers and 4 on
            // task cells, the list has to shrink by 3.
            onTask += std::count(c.taskCells.begin(), c.taskCells.end(), node->gamePos);
        }
        EXPECT_EQ(cells.size(), c.covers) << "one cover per cell";
        EXPECT_EQ(onTask, c.onTaskCells);
        EXPECT_EQ(freeBefore - free.size(), c.covers - c.onTaskCells) << "task cells are not free cells";
    }
}

// The kinds hold their object differently: a chain sets lock state 1 and keeps it from moving,
// earth sets 2 and lets it move. Difficulty 3 makes one cover with armour 3, worn down by two
// letters of one word and one of the next.
TEST_F(CoverBarrierTest, LettersNextToACoveredObjectWearItsCoverDown) {
    const struct {
        BarrierType type;
        const char* hitSound;
        int lockState;
        bool falls;
        TextureName full, last;
    } kinds[] = {
        {BarrierType::Chain, "barrier_chain_hit", 1, false, TextureName::nodeChainArmor3,
         TextureName::nodeChainArmor1},
        {BarrierType::Earth, "barrier_earth_hit", 2, true, TextureName::nodeEarthArmor3,
         TextureName::nodeEarthArmor1},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(barrierTypeDebugName(kind.type));
        configured(kind.type, 3);
        CoverNode* cover = coverOverBlockAt({2, 2});
        GameNode* object = under(cover);
        barrier->setupFinished();
        EXPECT_EQ(object->lockState, kind.lockState);
        EXPECT_EQ(object->isMovable(), kind.falls);
        EXPECT_TRUE(showsPicture(cover, kind.full));
        EXPECT_EQ(barrier->getActiveNodes(), std::vector<GameNode*>{cover});
        playedSounds();

        // A letter in the far corner borders nothing and must leave the cover whole and silent.
        barrier->update({letterAt({0, 0})});
        EXPECT_EQ(cover->hits, 0);
        EXPECT_EQ(playedCount(kind.hitSound), 0u);

        // Two neighbouring letters give two hits, so the picture goes from armour 3 straight to
        // armour 1, while the sound plays once for the word.
        barrier->update({letterAt({1, 2}), letterAt({3, 2})});
        EXPECT_EQ(cover->hits, 2);
        EXPECT_TRUE(showsPicture(cover, kind.last));
        EXPECT_EQ(playedCount(kind.hitSound), 1u);
        EXPECT_GE(effectsOnBoard(), 10u);
        EXPECT_EQ(object->hits, 0) << "the cover takes the hits, not the object";

        barrier->update({letterAt({2, 3})});
        EXPECT_TRUE(cover->destroyed());
        EXPECT_EQ(cover->getParent(), nullptr);
        // The cover leaves its object at once, but the lock stays on; the object is merely listed
        // in uncoveredNodes, to be released when the word ends.
        EXPECT_EQ(object->lockState, kind.lockState) << "freed only at the end of the word";
        EXPECT_EQ(GamePlayManager::getInstance()->uncoveredNodes, std::vector<GameNode*>{object});
        EXPECT_EQ(playedCount(kind.hitSound), 1u);
        run(2);
        EXPECT_EQ(effectsOnBoard(), 0u);

        // The next kind runs on the same board and manager. Without this, the list could still
        // hold the first object and the old block would still stand at (2, 2).
        GamePlayManager::getInstance()->uncoveredNodes.clear();
        board->removeAllChildren();
        levelScene->board.clear();
    }
}

TEST_F(CoverBarrierTest, ACoverOffAnyBoardObjectIsReportedAtEveryWordAndNeverHit) {
    configured(BarrierType::Chain, 3);
    GameNode* cover = barrier->nodes.front();
    // The cover becomes a child of the board itself and not of a game object, so there is nothing
    // it could be covering.
    board->addChild(cover);
    cover->gamePos = {1, 1};
    for (int word = 1; word <= 2; ++word) {
        barrier->update({letterAt({1, 0}), letterAt({0, 1})});
        // The event count adds up over the test, so it equals the word number: one report per
        // word, even with two letters beside the cover.
        EXPECT_EQ(eventCount("CoveredNodeIsNotGameNodeError"), static_cast<size_t>(word));
    }
    EXPECT_EQ(cover->hits, 0);
}

TEST_F(CoverBarrierTest, HintCellsNextToCoversOverTaskObjectsComeFirst) {
    engine::RefPtr<BaseTask> task(play_testing::ScriptedTask::make());
    // 6 / 3 gives two covers. The plain one comes first in nodes, so an answer in node order would
    // start with its cells; the cells around (4, 4) must go ahead because a task owns the block
    // there.
    configured(BarrierType::Chain, 6);
    ASSERT_EQ(barrier->nodes.size(), 2u);
    auto* plain = static_cast<CoverNode*>(barrier->nodes[0]);
    plain->gamePos = {0, 0};
    lay(plain, letterAt({0, 0}));
    coverOverBlockAt({4, 4}, task.get());

    const std::vector<GamePos> cells = barrier->getHintGamePositions("word");
    ASSERT_EQ(cells.size(), 6u);
    std::set<std::pair<float, float>> firstExpected;
    for (GamePos cell : getNeighbors({4, 4}))
        firstExpected.insert({cell.x, cell.y});
    // The first four cells are compared as a set, so their order among themselves is free. The
    // corner (0, 0) adds its two neighbours, which makes 4 + 2 = 6.
    std::set<std::pair<float, float>> firstFound;
    for (size_t i = 0; i < 4; ++i)
        firstFound.insert({cells[i].x, cells[i].y});
    EXPECT_EQ(firstFound, firstExpected);
    EXPECT_EQ(cells[4], GamePos(1, 0));
    EXPECT_EQ(cells[5], GamePos(0, 1));
}

TEST_F(CoverBarrierTest, RestartSetupAndTheBarriersEndTakeTheCoversOff) {
    configured(BarrierType::Earth, 9);
    ASSERT_EQ(barrier->nodes.size(), 3u);
    auto* first = static_cast<CoverNode*>(barrier->nodes[0]);
    auto* second = static_cast<CoverNode*>(barrier->nodes[1]);
    GameNode* third = barrier->nodes[2];
    first->gamePos = {0, 0};
    second->gamePos = {1, 0};
    LetterNode* firstLetter = letterAt({0, 0});
    LetterNode* secondLetter = letterAt({1, 0});
    lay(first, firstLetter);
    lay(second, secondLetter);
    // 9 / 3 gives three covers, of which two are laid by now. The end of setup keeps those and
    // destroys the third.
    barrier->setupFinished();
    EXPECT_TRUE(third->destroyed()) << "a cover the board did not take never appears";
    EXPECT_FALSE(first->destroyed());

    // One hit out of three damages the cover without breaking it, so the restart has something to
    // undo.
    first->hit(1);
    // The restart also brings back the third cover, which setup had destroyed; that is why three
    // are queued below and not two.
    barrier->reset();
    for (LetterNode* letter : {firstLetter, secondLetter}) {
        EXPECT_EQ(letter->lockState, 0);
        EXPECT_FALSE(hasCover(letter));
    }
    EXPECT_EQ(first->hits, 0);
    EXPECT_EQ(barrier->addNodes().size(), 3u) << "every cover queued for the board again";

    lay(first, firstLetter);
    // Drops the fixture's reference while a cover is still laid. The letter stays on the board, so
    // it must not keep the cover of a barrier that is gone. The short run gives the removal time
    // to happen before the check.
    barrier = nullptr;
    run(0.02f);
    EXPECT_FALSE(hasCover(firstLetter)) << "a barrier that goes takes its covers with it";
}

// Hint searches on the built English dictionary.
class CoverBarrierHintTest : public barrier_testing::BarrierTest {};

TEST_F(CoverBarrierHintTest, HintWordsFreeTaskObjectsFirst) {
    engine::RefPtr<BaseTask> task(play_testing::ScriptedTask::make());
    BaseBarrier* chains = configured(BarrierType::Chain, 6);
    ASSERT_EQ(chains->nodes.size(), 2u);
    // Lays a cover by hand: the object goes to its cell first, then the cover becomes its child
    // with the same cell, and the lock goes on.
    const auto layOver = [&](GameNode* cover, GameNode* object, GamePos cell) {
        place(object, cell);
        cover->gamePos = cell;
        object->addChild(cover, CoverNode::kCoverZOrder);
        object->lockState = 1;
    };
    BlockNode* pearl = BlockNode::create();
    // The owner is what makes this block a task object; without it neither cover would have
    // priority.
    pearl->owner = task.get();
    layOver(chains->nodes[0], letterAt("a", {0, 0}), {0, 0});
    layOver(chains->nodes[1], pearl, {4, 4});
    // The plain cover has two neighbouring letters, the task object one.
    std::vector<LetterNode*> letters{letterAt("s", {1, 0}), letterAt("t", {0, 1}), letterAt("p", {3, 4}),
                                     letterAt("o", {5, 0}), letterAt("e", {5, 1}), letterAt("r", {5, 2}),
                                     letterAt("a", {5, 3}), letterAt("n", {5, 5}), letterAt("d", {5, 6})};
    // "p" at (3, 4) is the one letter beside the pearl, as "a" at (5, 3) and "n" at (5, 5) are
    // diagonal to it. Every word must contain "p", even though the plain cover has "s" and "t"
    // next to it.
    const std::vector<std::string> words = hintsOf(chains, letters);
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(allContainOneOf(words, {"p"}));

    // Without the task object, the letters next to the plain cover.
    chains->nodes[1]->destroy();
    chains->nodes[1]->removeFromParent();
    const std::vector<std::string> plain = hintsOf(chains, letters);
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(allContainOneOf(plain, {"s", "t"}));

    // No letter next to any live cover: an empty answer at once.
    bool atOnce = false;
    // These are "o" at (5, 0) and "e" at (5, 1), both far from the cover that is left at (0, 0).
    EXPECT_TRUE(hintsOf(chains, {letters[3], letters[4]}, &atOnce).empty());
    EXPECT_TRUE(atOnce);
}

}  // namespace
