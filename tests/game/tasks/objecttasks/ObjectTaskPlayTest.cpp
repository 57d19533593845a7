/*
 * Plays words and falls against the object tasks by calling entered and gameNodesFallingFinished
 * directly on tasks whose objects are placed by hand. Multi-hit blocks react to the tiles of a
 * single word, coins to reaching the bottom row, and monsters to both, since a fall must take
 * their shield before words can hurt them. The tests follow hits, destruction, remaining counts,
 * sounds and the delay of the result alert. The sounds are read once before a measured step, so
 * that the next reading covers that step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Composites.h"
#include "game/app/Constants.h"
#include "game/tasks/CoinTask.h"
#include "game/tasks/MonsterNode.h"
#include "game/tasks/MonsterTask.h"
#include "game/tasks/MultiHitTask.h"
#include "tests/game/tasks/objecttasks/ObjectTasksTestSupport.h"

namespace {

using ObjectTaskPlayTest = objecttasks_testing::ObjectTasksTest;

// Words are entered one after another, each given by its cells. The destroyed flags stand for the
// left block and then the right one.
struct WordCase {
    std::string name;
    std::vector<std::vector<GamePos>> words;
    bool leftCovered;
    std::vector<bool> destroyed;
};

// Only side neighbours count. For the tiles (2, 4) and (1, 3), the left block gets two and breaks,
// while the right one gets only the shared tile and stays. Adding (1, 5) and (3, 5) to (2, 4)
// instead gives each block two.
TEST_F(ObjectTaskPlayTest, ABlockBreaksOnlyUnderOneWordWithTwoOfItsTilesAndNothingCarriesOver) {
    // Blocks at (1, 4) and (3, 4); (2, 4) touches both.
    const std::vector<WordCase> cases = {
        {"one tile", {{{0, 4}}}, false, {false, false}},
        {"two tiles around the left block", {{{0, 4}, {1, 5}}}, false, {true, false}},
        {"one tile in each of two words", {{{0, 4}}, {{1, 5}}}, false, {false, false}},
        {"a tile between the blocks counts for both", {{{2, 4}, {1, 3}}}, false, {true, false}},
        {"one tile beside each block", {{{0, 4}, {4, 4}}}, false, {false, false}},
        {"tiles that give each block two", {{{2, 4}, {1, 5}, {3, 5}}}, false, {true, true}},
        {"a covered block", {{{0, 4}, {1, 5}}}, true, {false, false}},
        {"diagonal tiles", {{{0, 5}, {2, 3}}}, false, {false, false}},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        freeAllCells();
        MultiHitTask* task = configured<MultiHitTask>(45);
        ASSERT_GE(task->nodes.size(), 2u);
        // Every block is destroyed first, so that just the two placed again below are counted and
        // leftCount starts at 2.
        for (size_t i = 0; i < task->nodes.size(); ++i)
            task->nodes[i]->destroy();
        GameNode* left = task->nodes[0];
        GameNode* right = task->nodes[1];
        for (GameNode* block : {left, right}) {
            block->hits = 0;
            board->place(block, block == left ? GamePos(1, 4) : GamePos(3, 4));
        }
        left->lockState = c.leftCovered ? 1 : 0;
        playedSounds();
        for (const std::vector<GamePos>& cells : c.words) {
            std::vector<LetterNode*> tiles;
            for (GamePos cell : cells)
                tiles.push_back(board->placeLetter(cell, "a"));
            task->entered("word", tiles);
        }
        EXPECT_EQ(left->destroyed(), c.destroyed[0]);
        EXPECT_EQ(right->destroyed(), c.destroyed[1]);
        // A block that survives must be back at 0 hits. Otherwise two words with one tile each
        // would add up and break it.
        EXPECT_TRUE(left->hits == 0 || left->destroyed());
        const int broken = (c.destroyed[0] ? 1 : 0) + (c.destroyed[1] ? 1 : 0);
        EXPECT_EQ(task->leftCount(), 2 - broken);
        // Two blocks broken by one word still make a single sound, and the result alert is held
        // back only when something broke.
        EXPECT_EQ(playedSounds().size(), broken > 0 ? 1u : 0u);
        EXPECT_EQ(task->gameResultAlertDelay(0) > 0, broken > 0);
        run(1.1f);
    }
}

TEST_F(ObjectTaskPlayTest, MultiHitHintsAnswerAtOnceWhenNoBlockHasEnoughLettersAround) {
    MultiHitTask* task = configured<MultiHitTask>(4);
    ASSERT_EQ(task->nodes.size(), 1u);
    GameNode* block = task->nodes[0];
    board->place(block, {2, 2});
    // Only (1, 2) is beside the block at (2, 2), so it has one usable letter where two are needed.
    std::vector<LetterNode*> letters = {board->placeLetter({1, 2}, "c"), board->placeLetter({4, 4}, "a")};
    int answers = 0;
    // The starting value shows that the callback really delivered an empty list. The count must be
    // 1 as soon as the call returns, with no time run.
    std::vector<std::string> words = {"unset"};
    task->getWordHints(letters, [&](const std::vector<std::string>& found) {
        ++answers;
        words = found;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(words.empty());
}

TEST_F(ObjectTaskPlayTest, CoinsOnTheBottomRowAreDoneAndCollectedOnceTheBoardStandsStill) {
    CoinTask* task = configured<CoinTask>(45);
    ASSERT_EQ(task->nodes.size(), 3u);
    std::vector<GameNode*> coins = task->nodes;
    for (GameNode* coin : coins)
        board->place(coin, coin->gamePos);
    EXPECT_FALSE(task->completed());
    EXPECT_FLOAT_EQ(task->gameResultAlertDelay(0.4f), 0);

    // Two coins land on row 0 together, one of them still sliding.
    coins[0]->gamePos.y = 0;
    coins[1]->gamePos.y = 0;
    engine::Action* sliding = engine::Delay::create(0.5f);
    // The tag is what marks the coin as still falling. A plain delay carrying it is enough to
    // stand for a slide of 0.5 seconds.
    sliding->setTag(GameNode::kFallActionTag);
    coins[1]->runAction(sliding);
    // The sum is 2.2 seconds: the 0.4 passed in, two fixed parts, and the 0.5 that the sliding
    // coin still needs.
    EXPECT_FLOAT_EQ(task->gameResultAlertDelay(0.4f), 0.4f + 0.3f + 1.0f + 0.5f);
    coins[2]->gamePos.y = 0;
    coins[2]->lockState = 1;
    // A covered coin does not count as done on row 0. Once uncovered it does, so the task is
    // complete before any coin has been collected.
    EXPECT_FALSE(task->completed());
    coins[2]->lockState = 0;
    EXPECT_TRUE(task->completed());
    coins[2]->gamePos.y = 3;

    playedSounds();
    // Only the resting coin is collected. The sliding one is left for a later call, after its
    // action has run out.
    task->gameNodesFallingFinished();
    EXPECT_TRUE(coins[0]->destroyed());
    EXPECT_FALSE(coins[1]->destroyed());
    EXPECT_EQ(playedSounds().size(), 1u);
    EXPECT_EQ(task->leftCount(), 2);
    run(0.6f);
    task->gameNodesFallingFinished();
    EXPECT_TRUE(coins[1]->destroyed());
    playedSounds();

    // Words next to a coin change nothing and make no sound.
    std::vector<LetterNode*> beside = {board->placeLetter({coins[2]->gamePos.x, 2}, "a")};
    task->entered("a", beside);
    EXPECT_FALSE(coins[2]->destroyed());
    EXPECT_TRUE(playedSounds().empty());

    coins[2]->gamePos.y = 0;
    task->gameNodesFallingFinished();
    EXPECT_TRUE(task->completed());
    playedSounds();
    // With no coins left to collect, further calls must stay silent.
    task->gameNodesFallingFinished();
    task->gameNodesFallingFinished();
    EXPECT_TRUE(playedSounds().empty());

    task->reset();
    for (GameNode* coin : coins) {
        EXPECT_FALSE(coin->destroyed());
        EXPECT_EQ(coin->gamePos.y, GAME::ROW_COUNT - 1);
    }
    EXPECT_FALSE(task->completed());
}

TEST_F(ObjectTaskPlayTest, AMonsterLosesItsShieldOnlyWhenAFallEndsWithItFreeOnTheBottomRow) {
    MonsterTask* task = configured<MonsterTask>(45);
    ASSERT_EQ(task->nodes.size(), 2u);
    auto* low = static_cast<MonsterNode*>(task->nodes[0]);
    auto* high = static_cast<MonsterNode*>(task->nodes[1]);
    board->place(low, {low->gamePos.x, 0});
    board->place(high, {high->gamePos.x, 1});

    // Shielded: the word counts as a hit but takes nothing.
    const std::vector<LetterNode*> word = {board->placeLetter({low->gamePos.x, 1}, "a"),
                                           board->placeLetter({low->gamePos.x + 1, 0}, "b")};
    // Being on the bottom row is not enough: while the monster is covered, the end of a fall
    // leaves the shield in place.
    low->lockState = 1;
    task->gameNodesFallingFinished();
    EXPECT_TRUE(low->getImmortal());
    low->lockState = 0;
    // Uncovering alone does not drop the shield either. It goes only with the next finished fall,
    // so this word takes nothing.
    task->entered("ab", word);
    EXPECT_EQ(low->hits, 0);

    task->gameNodesFallingFinished();
    EXPECT_FALSE(low->getImmortal());
    EXPECT_TRUE(high->getImmortal());
    task->entered("ab", word);
    EXPECT_EQ(low->hits, 2);
    EXPECT_EQ(task->leftCount(), 2);
    // The second word that counts brings the monster down, and its node has left the board when
    // the call returns.
    task->entered("ab", word);
    EXPECT_TRUE(low->destroyed());
    EXPECT_EQ(low->getParent(), nullptr);
    EXPECT_EQ(task->leftCount(), 1);

    task->reset();
    EXPECT_TRUE(low->getImmortal());
    EXPECT_EQ(low->hits, 0);
    EXPECT_EQ(low->gamePos.y, GAME::ROW_COUNT - 1);
}

}  // namespace
