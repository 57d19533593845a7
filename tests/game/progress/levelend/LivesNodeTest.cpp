/*
 * Checks that the lives panel mirrors the lives manager in its normal state and ignores it in the
 * lose state. The manager's count and countdown reach the panel's labels and plus button, with a
 * manual clock and one-second frames making the countdown predictable. Lose state instead plays a
 * fixed animation ending in a minus one. The flag for it is set before the panel joins the scene.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "game/app/BaseButton.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "tests/game/ui/UiTest.h"

namespace {

class LivesNodeTest : public ui_testing::UiTest {
  protected:
    // The manual clock is installed before the lives manager is reset, so the new manager starts
    // from the controlled time. It takes milliseconds: the steady clock begins at 1000 s.
    void SetUp() override {
        UiTest::SetUp();
        clock_ = std::make_shared<engine::ManualClockSource>(1784548800LL * 1000, 1000 * 1000);
        engine::Clock::instance().setSource(clock_);
        LivesManager::resetInstance();
        scene_ = runScene();
    }
    void TearDown() override {
        director().reset();
        LivesManager::resetInstance();
        engine::Clock::instance().setSource(nullptr);
        UiTest::TearDown();
    }

    LivesNode* addPanel(bool lose) {
        LivesNode* panel = LivesNode::create();
        // Tests read the panel straight after this helper returns, with no frame in between, so
        // the state has to be in place before addChild.
        panel->loseState = lose;
        scene_->addChild(panel);
        return panel;
    }

    void runSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so a timer fired by the step already sees the new
            // second.
            clock_->advanceSeconds(1);
            step(1.0f);
        }
    }

    std::shared_ptr<engine::ManualClockSource> clock_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(LivesNodeTest, FollowsTheLivesManager) {
    LivesNode* panel = addPanel(false);
    EXPECT_EQ(panel->getCountLabel()->getString(), "5");
    EXPECT_EQ(panel->getTimeLabel()->getString(), "");
    EXPECT_FALSE(panel->getPlusButton()->isVisible());
    LivesManager::getInstance()->loseLife();
    EXPECT_EQ(panel->getCountLabel()->getString(), "4");
    EXPECT_EQ(panel->getTimeLabel()->getString(), "")
        << "a refresh empties the countdown until the next tick";
    runSeconds(1);
    // A life takes 30 minutes to come back, and one second of that has passed.
    EXPECT_EQ(panel->getTimeLabel()->getString(), "29:59");
}

TEST_F(LivesNodeTest, PlusButtonOnlyAtZeroLives) {
    // The lives are gone before the panel exists, so it must read the current state and not wait
    // for a change.
    for (int i = 0; i < 5; ++i)
        LivesManager::getInstance()->loseLife();
    LivesNode* panel = addPanel(false);
    EXPECT_TRUE(panel->getPlusButton()->isVisible());
    LivesManager::getInstance()->addLives(1);
    EXPECT_FALSE(panel->getPlusButton()->isVisible());
    EXPECT_EQ(panel->getCountLabel()->getString(), "1");
}

TEST_F(LivesNodeTest, LoseStateShowsMinusOneAfterTheHeartGrows) {
    LivesNode* panel = addPanel(true);
    EXPECT_EQ(panel->getCountLabel()->getString(), "-1");
    EXPECT_FALSE(panel->getCountLabel()->isVisible());
    EXPECT_FALSE(panel->getPlusButton()->isVisible());
    EXPECT_FALSE(panel->getTimeLabel()->isVisible());
    EXPECT_TRUE(panel->getHeart()->isVisible());
    EXPECT_EQ(panel->getHeart()->getScale(), std::numeric_limits<float>::min());
    // The count is still hidden at 0.55 s and shown at 0.65 s, once the heart has reached its
    // final scale of 0.9.
    advance(0.55f);
    EXPECT_FALSE(panel->getCountLabel()->isVisible());
    advance(0.1f);
    EXPECT_FLOAT_EQ(panel->getHeart()->getScale(), 0.9f);
    EXPECT_TRUE(panel->getCountLabel()->isVisible());
    // It never follows the manager.
    LivesManager::getInstance()->loseLife();
    EXPECT_EQ(panel->getCountLabel()->getString(), "-1");
}

}  // namespace
