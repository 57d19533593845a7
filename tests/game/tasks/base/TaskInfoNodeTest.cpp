/*
 * Checks the widget that shows a task's icon and the number left. A rise is shown at once; a drop
 * comes with a flash and a pulse, and with delayDecrease set it first waits about 1 s, the time
 * the flights take. Drops of more than one count down through the values between, and zero swaps
 * the number for the done sign. The tests set counts, move time in steps of 0.01 s and read the
 * label, the sprites and the running actions.
 */
#include "game/tasks/TaskInfoNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "tests/game/ui/UiTest.h"

namespace {

class TaskInfoNodeTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = runScene();
        widget = TaskInfoNode::create();
        ASSERT_NE(widget, nullptr);
        scene->addChild(widget);
    }

    // Steps of 0.01 s, keeping every text the label takes on.
    std::vector<std::string> labelTexts(float seconds) {
        // The list opens with the text already shown and grows when the text changes, so a single
        // entry means that nothing happened.
        std::vector<std::string> texts{widget->countLabel->getString()};
        // The half step of slack keeps rounding in the float sum from adding or losing a step:
        // 0.99 s gives 99 steps.
        for (float passed = 0; passed + 0.005f < seconds; passed += 0.01f) {
            step(0.01f);
            if (widget->countLabel->getString() != texts.back())
                texts.push_back(widget->countLabel->getString());
        }
        return texts;
    }

    // The flash sprite is hidden by its scale, not its visibility, so a scale near 0 counts as
    // off.
    bool flashing() const { return widget->flashSprite->getScale() > 0.05f; }

    engine::Scene* scene = nullptr;
    TaskInfoNode* widget = nullptr;
};

TEST_F(TaskInfoNodeTest, StartsWithItsPartsLaidOutAndNoIcon) {
    EXPECT_EQ(widget->countLabel->getPosition(), engine::Vec2(0, -17));
    EXPECT_EQ(widget->countLabel->getString(), "");
    EXPECT_EQ(widget->doneSprite->getPosition(), engine::Vec2(0, -17));
    EXPECT_FALSE(widget->doneSprite->isVisible());
    EXPECT_EQ(widget->flashSprite->getPosition(), engine::Vec2(0, 8.5f));
    EXPECT_EQ(widget->flashSprite->getLocalZOrder(), -100);
    EXPECT_FALSE(flashing());
    EXPECT_EQ(widget->getInfoNodePos(), engine::Vec2(0, 0));
}

TEST_F(TaskInfoNodeTest, ANewIconReplacesTheOldOne) {
    // Held by reference, since the widget lets go of the first icon and its parent is read
    // afterwards.
    engine::RefPtr<engine::Node> first(engine::Node::create());
    engine::Node* second = engine::Node::create();
    widget->setInfoNode(first.get());
    widget->setInfoNode(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), widget);
    EXPECT_EQ(widget->getInfoNodePos(), engine::Vec2(0, 8.5f));
    // Replacing an icon takes the old one off, so the same node given again must not be removed as
    // its own predecessor.
    widget->setInfoNode(second);
    EXPECT_EQ(second->getParent(), widget) << "handing back the shown icon keeps it";
    widget->setInfoNode(nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(widget->getInfoNodePos(), engine::Vec2(0, 0));
}

TEST_F(TaskInfoNodeTest, ARiseShowsAtOnceWithoutFlash) {
    widget->setLeftCount(12);
    EXPECT_EQ(widget->countLabel->getString(), "12");
    EXPECT_TRUE(widget->countLabel->isVisible());
    EXPECT_FALSE(widget->doneSprite->isVisible());
    advance(0.3f, 0.01f);
    EXPECT_FALSE(flashing());

    widget->setLeftCount(12);
    EXPECT_EQ(widget->getNumberOfRunningActions(), 0u) << "the shown value starts nothing";
}

TEST_F(TaskInfoNodeTest, ADropShowsWithFlashAndPulseAfterTheFlightsWhenDelayed) {
    for (bool delayed : {true, false}) {
        SCOPED_TRACE(delayed ? "delayed" : "at once");
        // Each round starts with a fresh widget, so no count or action carries over from the round
        // before.
        widget->removeFromParent();
        widget = TaskInfoNode::create();
        scene->addChild(widget);
        engine::Node* icon = engine::Node::create();
        widget->setInfoNode(icon);
        widget->delayDecrease = delayed;
        widget->setLeftCount(12);
        widget->setLeftCount(11);
        if (delayed) {
            advance(0.95f, 0.01f);
            EXPECT_EQ(widget->countLabel->getString(), "12");
            EXPECT_FALSE(flashing());
        }
        // Both rounds get to 0.02 s after the drop is due: 0.95 + 0.07 = 1.02 s with the delay of
        // 1 s, 0.02 s without. The checks below then fit both.
        advance(delayed ? 0.07f : 0.02f, 0.01f);
        EXPECT_EQ(widget->countLabel->getString(), "11");
        // A quarter of a second into the pulse the icon is swollen; another 0.3 s later it is back
        // at rest.
        advance(0.23f, 0.01f);
        EXPECT_TRUE(flashing());
        EXPECT_GT(icon->getScale(), 1.05f);
        advance(0.3f, 0.01f);
        EXPECT_FALSE(flashing());
        EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    }
}

TEST_F(TaskInfoNodeTest, TheLastDropShowsTheDoneSignWithItsPulse) {
    widget->delayDecrease = true;
    widget->setLeftCount(1);
    widget->setLeftCount(0);
    advance(1.02f, 0.01f);
    EXPECT_FALSE(widget->countLabel->isVisible());
    EXPECT_TRUE(widget->doneSprite->isVisible());
    advance(0.23f, 0.01f);
    EXPECT_GT(widget->doneSprite->getScale(), 1.25f);
    advance(0.3f, 0.01f);
    EXPECT_FLOAT_EQ(widget->doneSprite->getScale(), 1.0f);
}

// Nothing changes in the first 0.99 s. Within the next 0.55 s each value from 19 down to 15 is
// shown, none skipped.
TEST_F(TaskInfoNodeTest, ABigDropCountsDownOverHalfASecond) {
    widget->delayDecrease = true;
    widget->setLeftCount(20);
    widget->setLeftCount(15);
    EXPECT_EQ(labelTexts(0.99f), (std::vector<std::string>{"20"}));
    EXPECT_EQ(labelTexts(0.55f), (std::vector<std::string>{"20", "19", "18", "17", "16", "15"}));
    EXPECT_EQ(widget->leftCount, 15);
}

// The drop to 9 is due at 1 s, the one to 7 at 1.5 s. The second reading begins at 1.02 s with 9,
// so the later drop counts on from there and shows 8 before 7.
TEST_F(TaskInfoNodeTest, OverlappingDropsShowEachValueWhenItsTimerFires) {
    widget->delayDecrease = true;
    widget->setLeftCount(10);
    widget->setLeftCount(9);
    advance(0.5f, 0.01f);
    widget->setLeftCount(7);
    EXPECT_EQ(labelTexts(0.52f), (std::vector<std::string>{"10", "9"}));
    EXPECT_EQ(labelTexts(1.0f), (std::vector<std::string>{"9", "8", "7"}));
}

TEST_F(TaskInfoNodeTest, ARiseWhileADropWaitsStandsAndTheDropIsDropped) {
    // The label still says 5 when the rise comes, so 5 equals the number on show and 6 exceeds it.
    // In both cases the waiting 4 must not appear when its time comes at 1 s.
    for (int rise : {5, 6}) {
        SCOPED_TRACE(rise);
        widget->removeFromParent();
        widget = TaskInfoNode::create();
        scene->addChild(widget);
        widget->delayDecrease = true;
        widget->setLeftCount(5);
        widget->setLeftCount(4);
        advance(0.5f, 0.01f);
        widget->setLeftCount(rise);
        EXPECT_EQ(widget->countLabel->getString(), std::to_string(rise));
        advance(1.2f, 0.01f);
        EXPECT_EQ(widget->countLabel->getString(), std::to_string(rise));
        EXPECT_EQ(widget->leftCount, rise);
    }
}

// The label's text is set to 0 even though the done sign hides it.
TEST_F(TaskInfoNodeTest, AFirstCountOfZeroShowsTheDoneSign) {
    widget->setLeftCount(0);
    EXPECT_EQ(widget->countLabel->getString(), "0");
    EXPECT_FALSE(widget->countLabel->isVisible());
    EXPECT_TRUE(widget->doneSprite->isVisible());
}

// Going from 3 to 0 would normally flash and pulse; the quiet call reaches the same end state with
// no action started.
TEST_F(TaskInfoNodeTest, AQuietCountShowsAtOnceWithoutAnimation) {
    widget->setLeftCount(3);
    widget->setLeftCountQuiet(0);
    EXPECT_EQ(widget->leftCount, 0);
    EXPECT_EQ(widget->countLabel->getString(), "0");
    EXPECT_FALSE(widget->countLabel->isVisible());
    EXPECT_TRUE(widget->doneSprite->isVisible());
    EXPECT_EQ(widget->getNumberOfRunningActions(), 0u);
}

}  // namespace
