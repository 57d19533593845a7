/*
 * Checks the boss's body without a boss task: the cells of its parts, its pictures, its health,
 * and its answer to hits, taps, a reset and a defeat. makeBoss wires one boss to four part nodes
 * by hand. Tests that need the board call enterLevel before it, since a boss made without a level
 * gets no parent and no idle animation. The tests then move time on with step and advance and look
 * at the picture, the place and the flags the boss shows at that moment.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/tasks/BossFlyingNode.h"
#include "game/tasks/BossGameNode.h"
#include "game/tasks/BossNode.h"
#include "game/tasks/BossNodePart.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

using bosssquid_testing::shows;

class BossCreatureTest : public bosssquid_testing::BoardTest {
  protected:
    // A boss of the given hit points with its four parts, standing on the block of (2, 4).
    BossNode* makeBoss(int hitPoints) {
        BossNode* boss = BossNode::create();
        for (BossNodePart part : bossNodePartAllParts()) {
            BossGameNode* node = BossGameNode::create();
            // The part's own armour is out of reach of hits; a part is expected to count as
            // destroyed exactly when its boss is.
            node->armor = INT_MAX;
            node->boss = boss;
            node->gamePos = bossNodePartPosition(part, {2, 4});
            // The fixture holds a reference to each part, so the parts stay alive whatever a test
            // does to the boss.
            parts_.emplace_back(node);
            boss->parts.push_back(node);
        }
        // reset comes last, on a boss that already knows its parts, its cell and its hit points.
        boss->setBaseGamePos({2, 4});
        boss->hitPoints = hitPoints;
        boss->reset();
        return boss;
    }
    static float health(BossNode* boss) { return boss->healthBar->getBar()->getPercent(); }
    static bool idlePlaying(BossNode* boss) {
        return boss->getBackgroundSprite()->getNumberOfRunningActions() > 0;
    }

    std::vector<engine::RefPtr<BossGameNode>> parts_;
};

TEST_F(BossCreatureTest, PartsAreOffsetsFromTheLowerLeftCellAndTheUpperLeftComesFirst) {
    const GamePos base{2, 4};
    // Values outside 0 to 3, here 7 and -1, fall back to the base cell, the same as value 0.
    const std::vector<std::pair<int, GamePos>> cases{{0, {2, 4}}, {1, {3, 4}}, {2, {2, 5}},
                                                     {3, {3, 5}}, {7, {2, 4}}, {-1, {2, 4}}};
    for (const auto& [value, cell] : cases)
        EXPECT_EQ(bossNodePartPosition(static_cast<BossNodePart>(value), base), cell) << value;
    const std::vector<BossNodePart> order = bossNodePartAllParts();
    // The order runs clockwise from the upper left, so parts[0] of makeBoss is the upper-left part
    // and parts[2] the lower-right one.
    EXPECT_EQ(order, (std::vector<BossNodePart>{BossNodePart::upperLeft, BossNodePart::upperRight,
                                                BossNodePart::lowerRight, BossNodePart::lowerLeft}));
    EXPECT_EQ(bossTextureFrames,
              (std::vector<TextureName>{TextureName::nodeBossFrame1, TextureName::nodeBossFrame2,
                                        TextureName::nodeBossFrame1, TextureName::nodeBossFrame2,
                                        TextureName::nodeBoss}));
}

TEST_F(BossCreatureTest, OutsideALevelTheBossIsOnNoBoardAndHasNoIdleAnimation) {
    BossNode* boss = makeBoss(10);
    EXPECT_EQ(boss->getParent(), nullptr);
    EXPECT_FALSE(boss->idleAnimation);
    EXPECT_EQ(boss->getContentSize(), engine::Size(68, 68));
    // The body is 68 points square, two cells of 34. The bar is centred at 34, 4 points above the
    // top edge, and scaled to the full width.
    EXPECT_EQ(boss->healthBar->getPosition(), engine::Vec2(34, 72));
    EXPECT_FLOAT_EQ(boss->healthBar->getScale() * boss->healthBar->getTexturesSize().width, 68);
    boss->showIdleAnimation();
    EXPECT_FALSE(idlePlaying(boss));
    boss->reset();
    EXPECT_EQ(boss->getParent(), nullptr);
}

TEST_F(BossCreatureTest, InALevelTheBossStandsOnTheFieldOverTheCentreOfItsBlockAndIdles) {
    enterLevel(1);
    BossNode* boss = makeBoss(10);
    EXPECT_EQ(boss->getParent(), field());
    // A newly made boss is at 950; one put back by reset after its defeat is expected at 900.
    EXPECT_EQ(boss->getLocalZOrder(), 950);
    EXPECT_EQ(boss->getPosition(), engine::Vec2(0, 0));
    boss->setBaseGamePos({0, 0});
    // Cell (0, 0) has its centre at (-85, -153), and the middle of a two by two block lies half a
    // cell, 17 points, further right and up. For the base (2, 4) this gives -85 + 2 * 34 + 17 = 0
    // and -153 + 4 * 34 + 17 = 0.
    EXPECT_EQ(boss->getPosition(), engine::Vec2(-85 + 17, -153 + 17));
    ASSERT_TRUE(boss->idleAnimation);
    EXPECT_EQ(boss->idleAnimation->getFrames().size(), 5u);
    // Five frames in 0.5 s leave a tenth of a second for each.
    EXPECT_FLOAT_EQ(boss->idleAnimation->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(health(boss), 100);

    // Its own idle timer plays the frames within 5 s; they end on the normal picture.
    bool played = false;
    // 510 steps of 0.01 s make 5.1 s, a little over the longest wait. The steps are short and the
    // loop stops at the first sighting because the animation itself is over in half a second.
    for (int frame = 0; frame < 510 && !played; ++frame) {
        step(0.01f);
        played = idlePlaying(boss);
    }
    EXPECT_TRUE(played);
    advance(0.6f);
    EXPECT_TRUE(shows(boss->getBackgroundSprite(), TextureName::nodeBoss));
}

TEST_F(BossCreatureTest, DamageLowersTheHealthAndDefeatsTheBossAtItsHitPoints) {
    struct Case {
        std::vector<int> damages;
        float health;
        bool defeated;
    };
    // With 10 hit points, 3 damage leaves 70 percent. 4 + 6 meets the limit exactly and 9 + 1 does
    // so with a last small hit, while 12 goes past it and must still show 0, not a negative
    // health.
    const std::vector<Case> cases{{{3}, 70, false}, {{4, 6}, 0, true}, {{9, 1}, 0, true}, {{12}, 0, true}};
    enterLevel(1);
    for (const Case& c : cases) {
        BossNode* boss = makeBoss(10);
        for (int damage : c.damages)
            boss->hit(damage);
        EXPECT_FLOAT_EQ(health(boss), c.health) << c.damages.size();
        EXPECT_EQ(boss->destroyed(), c.defeated);
        EXPECT_EQ(boss->getParent() == nullptr, c.defeated);
        for (GameNode* part : boss->parts)
            EXPECT_EQ(part->destroyed(), c.defeated);
        EXPECT_TRUE(boss->wasHit);
    }
}

TEST_F(BossCreatureTest, AHitShowsTheHurtPictureWhileTheBossShakesThenTheNormalOne) {
    enterLevel(1);
    BossNode* boss = makeBoss(10);
    boss->hit(2);
    step(0.01f);
    EXPECT_TRUE(shows(boss->getBackgroundSprite(), TextureName::nodeBossHit));
    EXPECT_NE(boss->getPosition(), engine::Vec2(0, 0));
    // The shake and the hurt picture are over 0.36 s after the hit, counting the step above.
    advance(0.35f);
    EXPECT_TRUE(shows(boss->getBackgroundSprite(), TextureName::nodeBoss));
    EXPECT_EQ(boss->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BossCreatureTest, ATapPlaysTheIdleAnimationAndBlocksTapsForHalfASecond) {
    enterLevel(1);
    BossNode* boss = makeBoss(10);
    boss->parts[2]->handleTouch();
    EXPECT_TRUE(idlePlaying(boss));
    EXPECT_TRUE(boss->touchAnimating);
    advance(0.3f);
    // A second tap neither plays again nor prolongs the block.
    boss->parts[0]->handleTouch();
    // This is 0.55 s after the first tap. Had the second tap at 0.3 s renewed the block, it would
    // last until 0.8 s and both checks below would fail.
    advance(0.25f);
    EXPECT_FALSE(boss->touchAnimating);
    EXPECT_FALSE(idlePlaying(boss));
}

TEST_F(BossCreatureTest, RightAfterAHitATapOrTheIdleTimerOnlyClearsTheHit) {
    enterLevel(1);
    BossNode* boss = makeBoss(10);
    boss->hit(1);
    // The shake has ended by now, but wasHit stays set until a tap or an idle tick clears it.
    advance(0.35f);
    boss->parts[1]->handleTouch();
    EXPECT_FALSE(idlePlaying(boss));
    EXPECT_FALSE(boss->wasHit);
    EXPECT_TRUE(boss->touchAnimating);
    // Waits out the half second in which the tap above blocks others.
    advance(0.55f);

    boss->hit(1);
    advance(0.35f);
    // The first tick uses up the mark of the hit; the second finds it cleared and plays.
    boss->showIdleAnimation();
    EXPECT_FALSE(idlePlaying(boss));
    boss->showIdleAnimation();
    EXPECT_TRUE(idlePlaying(boss));
}

TEST_F(BossCreatureTest, ResetAfterTheDefeatPutsTheBossBackAtFullHealthOnTheSameCells) {
    enterLevel(1);
    BossNode* boss = makeBoss(10);
    // The defeat takes the boss off the field, so the test needs a reference of its own to go on
    // using it.
    engine::RefPtr<BossNode> keep(boss);
    // Defeated while it still reacts to a tap.
    boss->handleTouch();
    boss->hit(10);
    ASSERT_EQ(boss->getParent(), nullptr);
    boss->reset();
    EXPECT_EQ(boss->getParent(), field());
    EXPECT_EQ(boss->getLocalZOrder(), 900);
    EXPECT_EQ(boss->hits, 0);
    EXPECT_FLOAT_EQ(health(boss), 100);
    EXPECT_EQ(boss->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(shows(boss->getBackgroundSprite(), TextureName::nodeBoss));
    // A tap on a boss with this mark would clear it and play nothing, which would hide whether
    // reset lifted the block left by the tap before the defeat.
    boss->wasHit = false;
    boss->handleTouch();
    EXPECT_TRUE(idlePlaying(boss)) << "taps reach the boss again";
}

TEST_F(BossCreatureTest, TheFlyingBossShowsTheHurtMouthThenTheSadOne) {
    enterLevel(1);
    BossFlyingNode* flying = BossFlyingNode::create();
    scene_->addChild(flying);
    // Twice the 68 points of the boss on the board.
    EXPECT_EQ(flying->getContentSize(), engine::Size(136, 136));
    EXPECT_EQ(flying->mouthHit->getPosition(), engine::Vec2(68, 136 * 0.35f));
    EXPECT_FALSE(flying->mouthHit->isVisible());
    EXPECT_FALSE(flying->mouthSad->isVisible());
    flying->showMouthAnimated(0.6f);
    // At 0.15 s the hurt mouth is visible but not at full scale; at 0.65 s, past the 0.6 s asked
    // for, the sad one has taken its place.
    advance(0.15f);
    EXPECT_TRUE(flying->mouthHit->isVisible());
    EXPECT_LT(flying->mouthHit->getScale(), 1.0f);
    advance(0.5f);
    EXPECT_FALSE(flying->mouthHit->isVisible());
    EXPECT_TRUE(flying->mouthSad->isVisible());
}

}  // namespace
