/*
 * Checks the rules barriers share: how level and difficulty turn into armour and an object count,
 * which cells the objects get, how the letters of a word damage neighbouring objects, and how
 * hints are picked. A test configures a barrier, which makes its objects and draws cells from
 * GamePlayManager's free list, then stands in for the scene by placing objects, and feeds words
 * through update(). The free list and the level are shared state, so tests that depend on them set
 * them before configuring. Plain test classes stand beside real walls and trash to tell base
 * behaviour from a kind's own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Create.h"
#include "tests/game/barriers/base/BarrierTestSupport.h"

namespace {

using barrier_testing::BarrierTest;

// The barrier base with nothing of a kind's own: plain objects and the base's armour rule.
class PlainObject : public GameNode {
  public:
    PlainObject() = default;
};

class PlainBarrier : public BaseBarrier {
  public:
    PlainBarrier() = default;
    static BaseBarrier* make() { return engine::createInitialized<PlainBarrier>(); }
    GameNode* createNode() override {
        auto* node = engine::createInitialized<PlainObject>();
        // The kind itself has to set the owner when it makes an object; the config test checks it
        // on each one.
        node->owner = this;
        return node;
    }
};

class BaseBarrierTest : public BarrierTest {
  protected:
    // Puts PlainBarrier's factory in Earth's slot and then configures Earth, as configured() takes
    // a type and not a class. The creator has to be registered by the time the barrier is made.
    BaseBarrier* plain(int difficulty) {
        // A kind with the maximum armour 3 whose class the game does not build here.
        barrierTypeSetCreator(BarrierType::Earth, &PlainBarrier::make);
        return configured(BarrierType::Earth, difficulty);
    }
};

// The count is difficulty divided by armour, rounded down: 11 / 2 gives 5, 10 / 3 gives 3 and 2 /
// 3 gives 0. The base steps its armour up at levels 2500 and 5000, hence the rows on both sides of
// each limit. Walls have 3 even at level 1, so 23 / 3 gives 7. Trash drops to 1 at level 2502,
// which divides by 3, but has 2 at 2501.
TEST_F(BaseBarrierTest, ConfigChoosesTheArmourByLevelAndTheCountByDifficultyOnDistinctFreeCells) {
    const struct {
        const char* name;
        bool plainKind;
        BarrierType type;
        int level;
        int difficulty;
        int armor;
        int count;
    } cases[] = {
        {"base below the middle level", true, BarrierType::None, 2499, 10, 1, 10},
        {"base from the middle level", true, BarrierType::None, 2500, 10, 2, 5},
        {"base just below the hardest", true, BarrierType::None, 4999, 11, 2, 5},
        {"base at the hardest", true, BarrierType::None, 5000, 10, 3, 3},
        {"base beyond the hardest", true, BarrierType::None, 90000, 10, 3, 3},
        {"difficulty below the armour", true, BarrierType::None, 5000, 2, 3, 0},
        {"walls always full", false, BarrierType::Wall, 1, 23, 3, 7},
        {"trash on a third level", false, BarrierType::Trash, 2502, 10, 1, 10},
        {"trash off a third level", false, BarrierType::Trash, 2501, 10, 2, 5},
        {"trash at the hardest", false, BarrierType::Trash, 5000, 10, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes cells from the shared list, so it is refilled first; otherwise the check
        // for 60 - count free cells would fail from the second row on.
        freeAllCells();
        setLevel(c.level);
        BaseBarrier* barrier = c.plainKind ? plain(c.difficulty) : configured(c.type, c.difficulty);
        ASSERT_NE(barrier, nullptr);
        EXPECT_EQ(barrier->armor, c.armor);
        EXPECT_EQ(barrier->count, c.count);
        EXPECT_EQ(barrier->nodeArmor, c.armor);
        ASSERT_EQ(barrier->nodes.size(), static_cast<size_t>(c.count));
        std::set<int> cells;
        const std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
        for (GameNode* node : barrier->nodes) {
            EXPECT_EQ(node->armor, c.armor);
            EXPECT_EQ(node->owner, barrier);
            EXPECT_TRUE(node->unusedYet());
            const int cell = gamePosPointToAbs(node->gamePos);
            cells.insert(cell);
            EXPECT_EQ(std::find(free.begin(), free.end(), cell), free.end());
        }
        // The set drops duplicates, so a size equal to the count proves that no two objects share
        // a cell.
        EXPECT_EQ(cells.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(free.size(), static_cast<size_t>(60 - c.count));
        // Nothing has been placed yet, so the whole list is still waiting for the board, in its
        // original order.
        EXPECT_EQ(barrier->addNodes(), barrier->nodes);
    }
}

// 15 / 3 asks for five walls, but ten free cells with eight held back leave room for two. The
// other three stay at (0, 0) until setupFinished() destroys them, after which addNodes() no longer
// offers them.
TEST_F(BaseBarrierTest, TheLastEightFreeCellsAreNeverTakenAndObjectsWithoutACellWaitAtTheCorner) {
    // A reference to the manager's own list, so assigning to it changes what the barrier draws
    // from, and its later size shows what was taken.
    std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
    free = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    BaseBarrier* walls = configured(BarrierType::Wall, 15);
    ASSERT_EQ(walls->nodes.size(), 5u);
    EXPECT_EQ(free.size(), 8u);
    for (size_t i = 0; i < 2; ++i) {
        const int cell = gamePosPointToAbs(walls->nodes[i]->gamePos);
        EXPECT_TRUE(cell >= 10 && cell <= 19) << cell;
    }
    for (size_t i = 2; i < 5; ++i)
        EXPECT_EQ(walls->nodes[i]->gamePos, GamePos(0, 0));

    // With eight cells left nothing more is taken.
    std::vector<GamePos> cells;
    BaseBarrier::addRandomPositionsIfNeeded(cells, 3);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(free.size(), 8u);

    // The scene placed the first two; the rest found no room and never appear.
    place(walls->nodes[0], walls->nodes[0]->gamePos);
    place(walls->nodes[1], walls->nodes[1]->gamePos);
    walls->setupFinished();
    EXPECT_TRUE(walls->nodes[0]->used());
    EXPECT_TRUE(walls->nodes[1]->used());
    for (size_t i = 2; i < 5; ++i)
        EXPECT_TRUE(walls->nodes[i]->destroyed());
    EXPECT_TRUE(walls->addNodes().empty());
}

// 12 / 3 gives four walls. The struck one has letters on three sides, and the diagonal "s" does
// not count, so it takes exactly its armour of 3. The touched one takes a single hit from "o". "n"
// borders the locked wall and "e" the one never placed, and neither lands a hit.
TEST_F(BaseBarrierTest, EachLetterNextToAnObjectHitsItOnceAndTheHitSoundPlaysOncePerWord) {
    BaseBarrier* walls = configured(BarrierType::Wall, 12);
    ASSERT_EQ(walls->nodes.size(), 4u);
    GameNode* struck = walls->nodes[0];
    GameNode* touched = walls->nodes[1];
    GameNode* locked = walls->nodes[2];
    GameNode* queued = walls->nodes[3];
    place(struck, {2, 2});
    place(touched, {4, 0});
    place(locked, {0, 5});
    locked->lockState = 1;
    queued->gamePos = {0, 8};
    // playedSounds() empties its record as it returns it, so this discards earlier sounds and the
    // check below sees those of one word.
    playedSounds();

    const std::vector<LetterNode*> word = {
        letterAt("c", {1, 2}), letterAt("a", {3, 2}), letterAt("t", {2, 3}), letterAt("s", {1, 1}),
        letterAt("o", {4, 1}), letterAt("n", {0, 6}), letterAt("e", {0, 9})};
    walls->update(word);
    EXPECT_EQ(struck->hits, 3);
    EXPECT_TRUE(struck->destroyed());
    EXPECT_EQ(touched->hits, 1);
    EXPECT_EQ(locked->hits, 0);
    EXPECT_EQ(queued->hits, 0);
    const std::vector<std::string> sounds = playedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("barrier_wall_hit"), std::string::npos) << sounds[0];
    EXPECT_TRUE(showsPicture(touched, TextureName::nodeWallArmor2));
    // Five bricks burst off each wall hit and are gone once they have flown.
    EXPECT_EQ(effectsOnBoard(), 10u);
    run(1.6f);
    EXPECT_EQ(effectsOnBoard(), 0u);

    // A word that touches nothing is silent.
    walls->update({letterAt("x", {5, 9})});
    EXPECT_TRUE(playedSounds().empty());

    // A restart makes every object whole and free.
    walls->reset();
    for (GameNode* node : walls->nodes) {
        EXPECT_EQ(node->hits, 0);
        EXPECT_EQ(node->lockState, 0);
    }
    EXPECT_TRUE(showsPicture(struck, TextureName::nodeWallArmor3));
}

TEST_F(BaseBarrierTest, HintsAskForWordsWithTheLettersNextToTheObjectsAndPointAtTheirNeighbours) {
    BaseBarrier* walls = configured(BarrierType::Wall, 9);
    ASSERT_EQ(walls->nodes.size(), 3u);
    place(walls->nodes[0], {0, 0});
    place(walls->nodes[1], {2, 0});
    walls->nodes[1]->lockState = 1;
    place(walls->nodes[2], {5, 9});
    walls->nodes[2]->destroy();

    bool atOnce = false;
    // The one letter given borders no wall, so there is nothing to search for and the empty answer
    // comes without a wait.
    EXPECT_TRUE(hintsOf(walls, {letterAt("c", {3, 4})}, &atOnce).empty());
    EXPECT_TRUE(atOnce);

    const std::vector<LetterNode*> board = {
        letterAt("p", {1, 0}), letterAt("a", {0, 2}), letterAt("t", {3, 3}), letterAt("s", {3, 1}),
        letterAt("o", {4, 0}), letterAt("e", {4, 9}), letterAt("r", {0, 1})};
    const std::vector<std::string> words = hintsOf(walls, board);
    EXPECT_FALSE(words.empty());
    // "p" borders both walls on the board, "r" the first; "e" only borders the destroyed one.
    EXPECT_TRUE(allContainOneOf(words, {"p", "r"}));

    // Cells come wall by wall, and (1, 0), which borders two walls, is listed once. The locked
    // wall still adds (3, 0) and (2, 1), though getActiveNodes() leaves it out; the destroyed one
    // adds nothing.
    EXPECT_EQ(walls->getHintGamePositions("any"), (std::vector<GamePos>{{1, 0}, {0, 1}, {3, 0}, {2, 1}}));
    EXPECT_EQ(walls->getActiveNodes(), std::vector<GameNode*>{walls->nodes[0]});
}

}  // namespace
