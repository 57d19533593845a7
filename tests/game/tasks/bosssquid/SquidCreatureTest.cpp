/*
 * Checks a single squid on a level board without a squid task: how it jumps onto letters, takes
 * hits, resets and idles. The squid and its letter change together. A jump makes the squid a child
 * of the letter, locks the letter and raises its z-order, while leaving it by a jump, a defeat or
 * a reset must undo this. Tests therefore note a letter's z-order before the jump to compare it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "game/tasks/SquidNode.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

using bosssquid_testing::shows;

class SquidCreatureTest : public bosssquid_testing::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        enterLevel(1);
        pressOk();
        squid_ = engine::RefPtr<SquidNode>(SquidNode::create());
        // Armour 3 is what the health is measured against: 2 hits leave a third of the bar.
        squid_->armor = 3;
        squid_->reset();
    }
    SquidNode* squid() const { return squid_.get(); }
    static float health(SquidNode* squid) { return squid->healthBar->getBar()->getPercent(); }

    engine::RefPtr<SquidNode> squid_;
};

TEST_F(SquidCreatureTest, TheFirstJumpLocksTheLetterAndClimbsOntoItFromTheCellBelow) {
    LetterNode* letter = letterAt(1, 0);
    const int zOrder = letter->getLocalZOrder();
    squid()->jumpToNode(letter);
    EXPECT_EQ(squid()->getParent(), letter);
    EXPECT_EQ(squid()->ridden, letter);
    EXPECT_EQ(letter->lockState, 2);
    EXPECT_EQ(letter->getLocalZOrder(), zOrder + 10);
    EXPECT_EQ(squid()->gamePos, GamePos(1, 0));
    // The position is in the letter's own space, where (17, 17) is its centre. The squid starts
    // one cell of 34 points lower, 17 - 34 = -17, and climbs from there.
    EXPECT_EQ(squid()->getPosition(), engine::Vec2(17, -17));
    EXPECT_TRUE(squid()->used());
    step(0.01f);
    EXPECT_TRUE(shows(squid()->getBackgroundSprite(), TextureName::nodeSquidJump));
    // Nothing was left behind, so no letter but the new one shakes.
    EXPECT_EQ(letterAt(1, 1)->getNumberOfRunningActions(), 0u);

    // Together with the step above 0.36 s, by which time the jump has landed.
    advance(0.35f);
    EXPECT_EQ(squid()->getPosition(), engine::Vec2(17, 17));
    EXPECT_FLOAT_EQ(squid()->getScale(), 1.0f);
    EXPECT_EQ(squid()->shadow->getPosition(), engine::Vec2(17, 17));
    EXPECT_TRUE(shows(squid()->getBackgroundSprite(), TextureName::nodeSquid));
}

TEST_F(SquidCreatureTest, AJumpUpFreesTheOldLetterAndShakesIt) {
    LetterNode* below = letterAt(4, 2);
    LetterNode* above = letterAt(4, 3);
    const int belowZOrder = below->getLocalZOrder();
    squid()->jumpToNode(below);
    advance(0.5f);
    squid()->jumpToNode(above);
    // The old letter is free as soon as the jump starts, with no time passed, so it can be used
    // again at once.
    EXPECT_EQ(below->lockState, 0);
    EXPECT_EQ(below->getLocalZOrder(), belowZOrder);
    EXPECT_GT(below->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(above->lockState, 2);
    EXPECT_EQ(squid()->getParent(), above);
    EXPECT_EQ(squid()->gamePos, GamePos(4, 3));
    advance(0.5f);
    // The shake must leave both letters exactly on their cells, or the board would drift with
    // every climb.
    EXPECT_EQ(below->getPosition(), engine::Vec2(boardCellX(4), boardCellY(2)));
    EXPECT_EQ(above->getPosition(), engine::Vec2(boardCellX(4), boardCellY(3)));
}

TEST_F(SquidCreatureTest, ALetterThePlayerHadSelectedIsDeselectedWhenTheSquidLands) {
    LetterNode* letter = letterAt(2, 0);
    // The letter is selected first, since the lock of a landing squid has to end a selection
    // already made.
    scene_->touchHandled(letter->getPosition());
    ASSERT_EQ(scene_->getSelectedLetters().size(), 1u);
    squid()->jumpToNode(letter);
    advance(0.35f);
    EXPECT_TRUE(scene_->getSelectedLetters().empty());
    EXPECT_FALSE(letter->getSelected());
}

TEST_F(SquidCreatureTest, HitsLowerTheHealthAndTheLastOneFreesTheLetter) {
    LetterNode* letter = letterAt(3, 1);
    const int zOrder = letter->getLocalZOrder();
    squid()->jumpToNode(letter);
    EXPECT_FLOAT_EQ(health(squid()), 100);
    squid()->hit(2);
    EXPECT_FALSE(squid()->destroyed());
    EXPECT_NEAR(health(squid()), 100.0f / 3, 0.01f);
    EXPECT_EQ(squid()->getParent(), letter);

    // 2 + 2 goes past the armour of 3; the health must stop at 0.
    squid()->hit(2);
    EXPECT_TRUE(squid()->destroyed());
    EXPECT_FLOAT_EQ(health(squid()), 0);
    EXPECT_EQ(squid()->getParent(), nullptr);
    EXPECT_EQ(squid()->ridden, nullptr);
    EXPECT_EQ(letter->lockState, 0);
    EXPECT_EQ(letter->getLocalZOrder(), zOrder);
    // It stands where it was seen, in the field's space.
    EXPECT_EQ(squid()->getPosition(), letter->getPosition());
}

TEST_F(SquidCreatureTest, ResetTakesTheSquidOffItsLetterAsAFreshSquid) {
    LetterNode* letter = letterAt(0, 0);
    squid()->jumpToNode(letter);
    squid()->hit(1);
    squid()->reset();
    // There is no wait after the jump, so reset must also work on a squid that is still climbing.
    EXPECT_EQ(squid()->getParent(), nullptr);
    EXPECT_EQ(squid()->ridden, nullptr);
    EXPECT_EQ(squid()->hits, 0);
    EXPECT_FLOAT_EQ(health(squid()), 100);
    EXPECT_EQ(letter->lockState, 0);
    EXPECT_TRUE(squid()->unusedYet());
}

TEST_F(SquidCreatureTest, AnIdleTickRightAfterAHitShowsNothing) {
    squid()->jumpToNode(letterAt(5, 0));
    advance(0.35f);
    squid()->hit(1);
    squid()->showIdleAnimation();
    // The tick after a hit uses up this mark and starts no action; the next one plays the short
    // hop.
    EXPECT_FALSE(squid()->wasHit);
    EXPECT_EQ(squid()->getNumberOfRunningActions(), 0u);
    squid()->showIdleAnimation();
    step(0.01f);
    EXPECT_TRUE(shows(squid()->getBackgroundSprite(), TextureName::nodeSquidJump));
    advance(0.5f);
    EXPECT_TRUE(shows(squid()->getBackgroundSprite(), TextureName::nodeSquid));
    EXPECT_EQ(squid()->getNumberOfRunningActions(), 0u);
}

}  // namespace
