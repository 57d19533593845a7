/*
 * Follows trash blocks, which come back after being destroyed, through hits, removal, reuse delay
 * and return to the queue for the board. update() both applies a word's letters and counts the
 * delay, so the tests pass time with empty words and read from addNodes() when a block waits to be
 * placed. Blocks that got no cell at setup stay in that same queue, and hints go for the lowest
 * block within reach.
 */
#include <gtest/gtest.h>

#include "game/barriers/ReusableBarrier.h"
#include "game/barriers/TrashNode.h"
#include "tests/game/barriers/base/BarrierTestSupport.h"

namespace {

using barrier_testing::BarrierTest;

class ReusableBarriersTest : public BarrierTest {};

TEST_F(ReusableBarriersTest, ATrashBlockClearedByAWordIsWholeAgainAtTheSecondWordAfterIt) {
    // At this level trash has armour 3, so difficulty 3 makes a single block.
    setLevel(5000);
    BaseBarrier* trash = configured(BarrierType::Trash, 3);
    ASSERT_EQ(trash->nodes.size(), 1u);
    auto* block = dynamic_cast<TrashNode*>(trash->nodes[0]);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<ReusableBarrier*>(trash)->reuseDelay, 2);
    EXPECT_EQ(block->reuseDelay, 2);
    EXPECT_TRUE(showsPicture(block, TextureName::nodeTrashArmor3));
    placeAll(trash);
    playedSounds();

    trash->update({letterAt("a", {block->gamePos.x, block->gamePos.y + 1})});
    EXPECT_TRUE(showsPicture(block, TextureName::nodeTrashArmor2));
    const std::vector<std::string> sounds = playedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("barrier_trash_hit"), std::string::npos) << sounds[0];
    EXPECT_EQ(effectsOnBoard(), 1u);
    run(0.6f);
    EXPECT_EQ(effectsOnBoard(), 0u);
    EXPECT_FLOAT_EQ(block->getScaleY(), 1);

    std::vector<LetterNode*> twoSides;
    // The block sits on a random cell, so its neighbours are looked up. Two letters on top of the
    // earlier hit make 3, exactly the armour.
    for (GamePos cell : getNeighbors(block->gamePos)) {
        twoSides.push_back(letterAt("e", cell));
        if (twoSides.size() == 2)
            break;
    }
    trash->update(twoSides);
    EXPECT_TRUE(block->destroyed());
    clearDestroyed(trash);

    trash->update({});
    EXPECT_TRUE(block->destroyed());
    EXPECT_TRUE(trash->addNodes().empty());

    trash->update({});
    EXPECT_FALSE(block->destroyed());
    EXPECT_EQ(block->hits, 0);
    EXPECT_TRUE(showsPicture(block, TextureName::nodeTrashArmor3));
    EXPECT_EQ(trash->addNodes(), std::vector<GameNode*>{block});
}

// Eight of the ten free cells are held back, so two blocks get a place. setupFinished() destroys
// walls left over like this, but reusable blocks have to live on.
TEST_F(ReusableBarriersTest, TrashWithoutRoomAtTheStartStaysQueuedForLaterRefills) {
    std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
    free = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    BaseBarrier* trash = configured(BarrierType::Trash, 4);
    ASSERT_EQ(trash->nodes.size(), 4u);
    place(trash->nodes[0], trash->nodes[0]->gamePos);
    place(trash->nodes[1], trash->nodes[1]->gamePos);
    trash->setupFinished();
    EXPECT_EQ(trash->addNodes(), (std::vector<GameNode*>{trash->nodes[2], trash->nodes[3]}));
    for (size_t i = 2; i < 4; ++i)
        EXPECT_FALSE(trash->nodes[i]->destroyed());
}

TEST_F(ReusableBarriersTest, HintsAimAtTheLowestActiveBlockWithLettersBesideIt) {
    BaseBarrier* trash = configured(BarrierType::Trash, 4);
    ASSERT_EQ(trash->nodes.size(), 4u);
    place(trash->nodes[0], {1, 6});
    place(trash->nodes[1], {4, 3});
    place(trash->nodes[2], {2, 0});
    // This block would be the lowest, but it is locked, so "r" beside it must not drive the hints.
    trash->nodes[2]->lockState = 2;
    place(trash->nodes[3], {0, 1});

    bool atOnce = false;
    EXPECT_TRUE(hintsOf(trash, {letterAt("c", {5, 9})}, &atOnce).empty());
    EXPECT_TRUE(atOnce);

    // The lowest active block (row 1) has no letter beside it; the next one up (row 3) has "p".
    const std::vector<LetterNode*> board = {letterAt("r", {2, 1}), letterAt("a", {3, 3}),
                                            letterAt("t", {4, 4}), letterAt("s", {2, 6}),
                                            letterAt("o", {3, 8}), letterAt("p", {4, 2})};
    const std::vector<std::string> words = hintsOf(trash, board);
    EXPECT_FALSE(words.empty());
    EXPECT_TRUE(allContainOneOf(words, {"a", "t", "p"}));

    // Cells are grouped by block from the lowest row up, (0, 1), (4, 3) and then (1, 6), although
    // the blocks are stored in another order. The locked block's neighbours are left out.
    EXPECT_EQ(trash->getHintGamePositions("any"),
              (std::vector<GamePos>{
                  {1, 1}, {0, 0}, {0, 2}, {3, 3}, {5, 3}, {4, 2}, {4, 4}, {0, 6}, {2, 6}, {1, 5}, {1, 7}}));
}

}  // namespace
