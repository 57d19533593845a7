/*
 * Exercises factory-made buttons inside a running scene, where touches and timed animations can
 * act on them. The fixture places one button at (100, 100) and starts the sound record empty, so a
 * test sees just the sounds it caused. Tests inject touches or start an animation, then advance
 * time by set amounts and read the button's state.
 */
#include <gtest/gtest.h>

#include "game/app/BaseButton.h"
#include "game/app/NodeFactory.h"
#include "tests/game/ui/UiTest.h"

namespace {

class ButtonsTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = runScene();
        button = NodeFactory::getInstance()->createBaseButton(TextureName::alertButtonOk);
        button->setPosition(100, 100);
        scene->addChild(button);
        // Reading the record also empties it, which drops sounds from setting up. The press test
        // relies on this too: two presses give one entry per read.
        playedSounds();
    }
    engine::Scene* scene = nullptr;
    BaseButton* button = nullptr;
};

TEST_F(ButtonsTest, FactoryButtonsTakeThePictureAndMovableOnesStartAtTheOrigin) {
    EXPECT_EQ(button->getContentSize(), engine::Size(44, 44));
    EXPECT_FLOAT_EQ(button->getZoomScale(), -0.1f);
    MovableButton* movable = NodeFactory::getInstance()->createMovableButton(TextureName::buttonBack);
    EXPECT_EQ(movable->shownPosition, engine::Vec2());
    EXPECT_EQ(movable->hiddenPosition, engine::Vec2());
    EXPECT_EQ(movable->getContentSize(), engine::Size(34, 34));
}

TEST_F(ButtonsTest, EveryPressPlaysTheTouchSoundAndOnlyAReleaseInsideClicks) {
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"button_touch.ogg"});

    // Pressed, dragged off and released elsewhere: the sound has played, no click.
    director().injectTouchBegan(1, {100, 100});
    // A step of zero seconds lets the press take effect without moving any animation on.
    step(0);
    EXPECT_TRUE(button->isHighlighted());
    director().injectTouchMoved(1, {300, 300});
    director().injectTouchEnded(1, {300, 300});
    step(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"button_touch.ogg"});
}

TEST_F(ButtonsTest, BadgeIsMadeOnceAndReused) {
    // A count of zero before any badge exists creates nothing; after one exists, zero hides it and
    // keeps both nodes.
    button->showBadge(0);
    EXPECT_EQ(button->getBadgeSprite(), nullptr);
    EXPECT_EQ(button->getBadgeLabel(), nullptr);
    button->showBadge(7);
    engine::Sprite* sprite = button->getBadgeSprite();
    engine::Label* label = button->getBadgeLabel();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(label->getString(), "7");
    // With a width of 44 the sprite sits at x = 39 and the label at x = 38, one point further
    // left.
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(44 - 5, 5));
    EXPECT_EQ(label->getPosition(), engine::Vec2(44 - 6, 5));
    EXPECT_EQ(sprite->getLocalZOrder(), 9099);
    EXPECT_EQ(label->getLocalZOrder(), 9100);
    button->showBadge(0);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(label->isVisible());
    button->showBadge(12);
    EXPECT_EQ(button->getBadgeSprite(), sprite);
    EXPECT_EQ(button->getBadgeLabel(), label);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(label->getString(), "12");
}

TEST_F(ButtonsTest, AnimatedVisibility) {
    button->setVisibleAnimated(false);
    EXPECT_TRUE(button->isVisible());
    advance(0.3f);
    EXPECT_FALSE(button->isVisible());
    // The hide shrinks the button, but leaves its scale at 1 once it is invisible.
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    button->setVisibleAnimated(true);
    EXPECT_TRUE(button->isVisible());
    // A show starts from a tiny positive scale, not from zero, overshoots to 1.2 at 0.1 s and
    // settles at 1 by 0.3 s.
    EXPECT_GT(button->getScale(), 0);
    EXPECT_LT(button->getScale(), 1e-30);
    step(0.1f);
    EXPECT_NEAR(button->getScale(), 1.2f, 1e-4);
    step(0.2f);
    EXPECT_NEAR(button->getScale(), 1, 1e-4);
}

TEST_F(ButtonsTest, AHidingButtonTakesNoTapAndAShownOneDoes) {
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    button->setVisibleAnimated(false);
    step(0.1f);
    // These two checks rule out invisibility and small size as reasons for the ignored tap.
    ASSERT_TRUE(button->isVisible());
    ASSERT_GT(button->getScale(), 0.5f) << "still large enough to hit";
    tap({100, 100});
    EXPECT_EQ(clicks, 0);

    // A show while the hide still runs wins: the button stays and takes taps again.
    button->setVisibleAnimated(true);
    // Half a second outlasts the 0.3 s hide, so a leftover end of the hide would show up as an
    // invisible button.
    advance(0.5f);
    EXPECT_TRUE(button->isVisible());
    EXPECT_NEAR(button->getScale(), 1, 1e-4);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, TitleIsStyled) {
    button->setTitle("Go", 16, engine::Color3B{10, 20, 30});
    engine::Label* title = button->getTitleLabel();
    EXPECT_EQ(title->getString(), "Go");
    EXPECT_FLOAT_EQ(title->getFontSize(), 16);
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_TRUE(title->getEffects().shadow);
}

}  // namespace
