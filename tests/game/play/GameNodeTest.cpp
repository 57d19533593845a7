/*
 * Exercises the common behaviour of board objects: taking hits under a lock, being destroyed and
 * reused, falling into a cell, reacting to touches and losing a cover. A small node that counts
 * its animation calls plays the object, and the fixture can put it in the scene at the centre of
 * its cell. Timed checks let time pass with run, so the order of touches, waits and expectations
 * matters. Cover checks also reach into the shared GamePlayManager, where objects whose cover was
 * destroyed are queued.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "game/app/TimeUtils.h"
#include "game/barriers/CoverNode.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

// A plain board object.
class BlockNode : public GameNode {
  public:
    BlockNode() = default;
    static BlockNode* create() { return engine::createInitialized<BlockNode>(); }
    void showIdleAnimation() override { ++idlePlays; }
    void showHitAnimation() override { ++hitAnimations; }
    void showArmor(bool immediate) override { armorShows.push_back(immediate); }
    void enableIdleAnimation() { idleAnimationEnabled = true; }
    bool idleAnimationOn() const { return idleAnimationEnabled; }
    // The key must equal the one the idle timer is scheduled under, or this reports false while
    // the timer is running.
    bool idleTimerArmed() const { return isScheduled("baseNodeIdleAnimationTimerKey"); }
    int idlePlays = 0;
    int hitAnimations = 0;
    std::vector<bool> armorShows;
};

class ChainLikeCover : public CoverNode {
  public:
    ChainLikeCover() = default;
    static ChainLikeCover* create() { return engine::createInitialized<ChainLikeCover>(); }
};

// Counts updateInfo calls, which is how a test sees that taking off a cover reached the task
// owning it.
class OwningTask : public play_testing::ScriptedTask {
  public:
    OwningTask() = default;
    void updateInfo() override { ++updates; }
    int updates = 0;
};

class GameNodeTest : public play_testing::PlayTest {
  protected:
    // Sets the logical cell and the drawn position separately, because changing gamePos does not
    // move the node. The fall test relies on this: it lowers gamePos afterwards to open a gap to
    // fall through.
    BlockNode* placed(GamePos cell) {
        BlockNode* node = BlockNode::create();
        node->gamePos = cell;
        node->setPosition(boardCellX(cell.x), boardCellY(cell.y));
        scene->addChild(node);
        return node;
    }
};

TEST_F(GameNodeTest, StartValuesAndSize) {
    BlockNode* node = BlockNode::create();
    EXPECT_EQ(node->boardZOrder, 100);
    EXPECT_EQ(node->armor, 1);
    EXPECT_EQ(node->hits, 0);
    EXPECT_EQ(node->gamePos, GamePos(-1, -1));
    EXPECT_EQ(node->reuseDelay, 1);
    EXPECT_EQ(node->owner, nullptr);
    EXPECT_FALSE(node->idleAnimationOn());
    EXPECT_EQ(node->getContentSize(), engine::Size(34, 34));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(node->unusedYet());
    scene->addChild(node);
    EXPECT_TRUE(node->used());
}

TEST_F(GameNodeTest, LockedNodesIgnoreHitsAndPinnedOnesDoNotMove) {
    // Lock states 1 and 2 both swallow the hit, but only 1 pins the node in place. With 2 it takes
    // no hits and can still move.
    const struct {
        int lockState;
        int hitsAfter;
        bool movable;
    } cases[] = {{0, 2, true}, {1, 0, false}, {2, 0, true}};
    for (const auto& c : cases) {
        BlockNode* node = BlockNode::create();
        // Armour of 3 outlasts the hit of 2, so the unlocked case counts hits without destroying
        // the node.
        node->armor = 3;
        node->lockState = c.lockState;
        node->hit(2);
        EXPECT_EQ(node->hits, c.hitsAfter) << "lock " << c.lockState;
        EXPECT_EQ(node->isMovable(), c.movable) << "lock " << c.lockState;
        EXPECT_EQ(node->hitAnimations, c.hitsAfter > 0 ? 1 : 0);
        EXPECT_TRUE(node->isPassImmovable());
    }
}

TEST_F(GameNodeTest, DestroyThenResetMakesTheNodeWhole) {
    BlockNode* node = BlockNode::create();
    node->armor = 2;
    node->lockState = 2;
    node->destroy();
    EXPECT_TRUE(node->destroyed());
    // A destroyed node is neither used nor unused yet, so both answers are false at once.
    EXPECT_FALSE(node->used());
    EXPECT_FALSE(node->unusedYet());
    node->reset();
    EXPECT_EQ(node->hits, 0);
    EXPECT_EQ(node->lockState, 0);
    EXPECT_FALSE(node->destroyed());
    EXPECT_EQ(node->armorShows, std::vector<bool>{true});
}

TEST_F(GameNodeTest, AReusableNodeComesBackAfterItsDelay) {
    BlockNode* node = BlockNode::create();
    node->reusable = true;
    node->reuseDelay = 3;
    node->destroy();
    // A delay of 3 means the third update brings the node back, while the first two leave it
    // destroyed. The counter then stands at 0 again.
    node->updateReuseDelay();
    node->updateReuseDelay();
    EXPECT_TRUE(node->destroyed());
    node->updateReuseDelay();
    EXPECT_FALSE(node->destroyed());
    EXPECT_EQ(node->reuseCount, 0);

    BlockNode* plain = BlockNode::create();
    plain->destroy();
    plain->updateReuseDelay();
    EXPECT_EQ(plain->reuseCount, 0);
    EXPECT_TRUE(plain->destroyed());
}

TEST_F(GameNodeTest, FallTimingAndOrderDelays) {
    EXPECT_EQ(BlockNode::create()->moveDownIfNeeded(), 0);

    BlockNode* node = placed({2, 5});
    // The node is still drawn at row 5 while its cell is now row 2, which matches the three rows
    // in fallRows.
    node->gamePos = {2, 2};
    node->fallRows = 3;
    node->fallOrder = 2;
    node->appearOrder = 1;
    const float fall = TimeUtils::calcFallTime(3);
    EXPECT_FLOAT_EQ(fall, 0.5f * std::sqrt(6 / 9.8f));
    // Each step of fallOrder adds 0.01 s and each step of appearOrder 0.2 s, so 2 and 1 give 0.22
    // s. Falling three rows takes about 0.39 s more, and the returned time is the sum.
    const float delay = 0.01f * 2 + 0.2f * 1;
    EXPECT_FLOAT_EQ(node->moveDownIfNeeded(), delay + fall);
    EXPECT_EQ(node->fallRows, 0);
    EXPECT_EQ(node->fallOrder, 0);
    EXPECT_EQ(node->appearOrder, 0);
    EXPECT_TRUE(node->isMovingDown());
    EXPECT_TRUE(node->isVisible());
    run(delay);
    EXPECT_FLOAT_EQ(node->getPositionY(), boardCellY(5));
    run(fall + 0.05f);
    // The tolerance of 6 is needed because the node is still shaking around its row at this
    // moment.
    EXPECT_NEAR(node->getPositionY(), boardCellY(2), 6);
    // The shake settles on the row's centre.
    run(0.3f);
    EXPECT_FLOAT_EQ(node->getPositionY(), boardCellY(2));
    EXPECT_FALSE(node->isMovingDown());
}

TEST_F(GameNodeTest, ANodeFromAboveTheBoardHidesUntilItsFallStarts) {
    BlockNode* node = BlockNode::create();
    node->setPosition(boardCellX(1), boardEntryY());
    scene->addChild(node);
    node->gamePos = {1, 7};
    node->fallRows = 3;
    node->appearOrder = 2;
    node->moveDownIfNeeded();
    EXPECT_FALSE(node->isVisible());
    // An appearOrder of 2 gives a delay of 0.4 s, so the node is hidden at 0.39 s and visible at
    // 0.41 s.
    run(0.39f);
    EXPECT_FALSE(node->isVisible());
    run(0.02f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(GameNodeTest, TwoTouchesWithinHalfASecondPlayTheIdleAnimationOnce) {
    BlockNode* node = placed({0, 0});
    node->handleTouch();
    run(0.3f);
    node->handleTouch();
    EXPECT_EQ(node->idlePlays, 1);
    // This is 0.55 s after the first touch but only 0.25 s after the second. The next touch plays,
    // so an ignored touch does not extend the half second.
    run(0.25f);
    node->handleTouch();
    EXPECT_EQ(node->idlePlays, 2);
    EXPECT_FALSE(node->idleTimerArmed());
    // With idle animations on, a touch starts the pause before the next one afresh.
    node->enableIdleAnimation();
    run(0.6f);
    node->handleTouch();
    EXPECT_TRUE(node->idleTimerArmed());
}

TEST_F(GameNodeTest, TouchRectangleIsTheCellAroundThePosition) {
    BlockNode* node = placed({0, 0});
    EXPECT_TRUE(node->isTouched({-85, -153}));
    // Cells are 34 wide, so the rectangle reaches 17 from the centre: 16 is inside and 18 is
    // outside.
    EXPECT_TRUE(node->isTouched({-85 - 16, -153 + 16}));
    EXPECT_FALSE(node->isTouched({-85 + 18, -153}));
}

TEST_F(GameNodeTest, UncoverDestroyedTakesTheCoverOffAndUpdatesItsTask) {
    BlockNode* node = placed({1, 1});
    auto* task = engine::createInitialized<OwningTask>();
    ChainLikeCover* cover = ChainLikeCover::create();
    cover->owner = task;
    node->addChild(cover, CoverNode::kCoverZOrder);
    node->lockState = cover->lockKind;
    node->uncoverDestroyed();
    EXPECT_EQ(node->lockState, 0);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(task->updates, 1);

    // Without a cover child only the lock goes.
    node->lockState = 2;
    node->uncoverDestroyed();
    EXPECT_EQ(node->lockState, 0);
    EXPECT_EQ(task->updates, 1);
}

TEST_F(GameNodeTest, ACoverHitToDestructionWaitsForTheWordToFreeItsObject) {
    BlockNode* node = placed({1, 1});
    ChainLikeCover* cover = ChainLikeCover::create();
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0, 0));
    node->addChild(cover, CoverNode::kCoverZOrder);
    node->lockState = 1;
    GamePlayManager::getInstance()->uncoveredNodes.clear();
    cover->hit(2);
    EXPECT_EQ(cover->getParent(), nullptr);
    // The cover is gone but the lock remains: the node is only queued, and the lock falls when the
    // manager handles a word. Until then the object still ignores hits.
    EXPECT_EQ(node->lockState, 1);
    EXPECT_EQ(GamePlayManager::getInstance()->uncoveredNodes, std::vector<GameNode*>{node});
    GamePlayManager::getInstance()->uncoveredNodes.clear();

    ChainLikeCover* second = ChainLikeCover::create();
    node->addChild(second, CoverNode::kCoverZOrder);
    // Resetting a cover, unlike destroying it with a hit, clears the lock of its object at once.
    second->reset();
    EXPECT_EQ(node->lockState, 0);
    EXPECT_EQ(second->getParent(), nullptr);
}

}  // namespace
