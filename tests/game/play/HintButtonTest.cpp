/*
 * Checks the hint button against the hint manager: which labels and badges are visible for a given
 * count, how a press is reported and how the idle animation runs. Counts travel from the save
 * record to the manager and from there to the button; setOwned covers the first step and refresh()
 * the second. A press only calls the callback and spends no hint.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "game/app/NodeFactory.h"
#include "game/play/HintButton.h"
#include "game/play/HintManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

class HintButtonTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        HintManager::resetInstance();
        hintButton = HintButton::create();
        // The press test taps exactly this point.
        hintButton->setPosition(100, 100);
        scene->addChild(hintButton);
    }
    void TearDown() override {
        HintManager::resetInstance();
        PlayTest::TearDown();
    }
    // Writes the owned count into the save record and makes the manager read it again, since the
    // manager answers from the counts it has loaded. The button still needs its own refresh()
    // afterwards.
    static void setOwned(HintType type, int count) {
        UserInfoManager::getInstance()->gameData()->setInt(hintTypeGetGameDataType(type), count);
        HintManager::getInstance()->refreshGameData();
    }
    HintButton* hintButton = nullptr;
};

TEST_F(HintButtonTest, ChildrenInTheirPlaces) {
    EXPECT_EQ(hintButton->getHintType(), HintType::none);
    EXPECT_EQ(hintButton->getButton()->getLocalZOrder(), 9000);
    EXPECT_EQ(hintButton->getCountBadge()->getPosition(), engine::Vec2(12, -12));
    // The orders 9000, 9099 and 9100 stack the button, the badge and the number, so the badge
    // cannot cover its own label.
    EXPECT_EQ(hintButton->getCountBadge()->getLocalZOrder(), 9099);
    EXPECT_EQ(hintButton->getCountLabel()->getPosition(), engine::Vec2(11, -12));
    EXPECT_EQ(hintButton->getCountLabel()->getLocalZOrder(), 9100);
    EXPECT_EQ(hintButton->getPlusLabel()->getString(), "+");
    EXPECT_EQ(hintButton->getBonusBadge()->getPosition(), engine::Vec2(12, 8));
    EXPECT_FALSE(hintButton->getBonusBadge()->isVisible());
    EXPECT_FALSE(hintButton->getBonusLabel()->isVisible());
    hintButton->setHintType(HintType::refreshLetters);
    EXPECT_EQ(hintButton->getHintType(), HintType::refreshLetters);
    // The change of picture is observed through its size, which must equal that of a new sprite
    // with the refresh texture.
    EXPECT_EQ(hintButton->getButton()->getContentSize(),
              NodeFactory::getInstance()->createSprite(TextureName::hintRefresh)->getContentSize());
}

TEST_F(HintButtonTest, CountBadgeShowsTheNumberOrAPlus) {
    hintButton->setHintType(HintType::anyLetter);
    // Zero swaps the number for the plus, 99 is the last count written out, and both 100 and 250
    // become "99+". A negative count hides both labels, although the text is still set.
    const struct {
        int count;
        const char* text;
        bool countShown;
        bool plusShown;
    } cases[] = {{0, "0", false, true},     {1, "1", true, false},     {99, "99", true, false},
                 {100, "99+", true, false}, {250, "99+", true, false}, {-1, "-1", false, false}};
    for (const auto& c : cases) {
        setOwned(HintType::anyLetter, c.count);
        hintButton->refresh();
        EXPECT_EQ(hintButton->getCountLabel()->getString(), c.text) << c.count;
        EXPECT_EQ(hintButton->getCountLabel()->isVisible(), c.countShown) << c.count;
        EXPECT_EQ(hintButton->getPlusLabel()->isVisible(), c.plusShown) << c.count;
    }
}

TEST_F(HintButtonTest, BonusBadgeOnlyWithBonusHints) {
    hintButton->setHintType(HintType::word);
    hintButton->refresh();
    EXPECT_FALSE(hintButton->getBonusBadge()->isVisible());
    // A worn set with word hints gives the level bonus ones.
    for (EquipmentSet set : equipmentSetAllValues()) {
        progress.set = set;
        // The bonus counts are worked out again here from the set just put on. The loop stops at
        // the first set that gives word hints and leaves it worn for the checks below.
        HintManager::getInstance()->resetBonusHints();
        if (HintManager::getInstance()->bonusCount(HintType::word) > 0)
            break;
    }
    const int bonus = HintManager::getInstance()->bonusCount(HintType::word);
    // Without this the test could pass on to the badge checks with no bonus to show.
    ASSERT_GT(bonus, 0);
    hintButton->refresh();
    EXPECT_TRUE(hintButton->getBonusBadge()->isVisible());
    EXPECT_TRUE(hintButton->getBonusLabel()->isVisible());
    EXPECT_EQ(hintButton->getBonusLabel()->getString(), std::to_string(bonus));
}

TEST_F(HintButtonTest, APressReportsTheButtonAndNothingWithoutACallback) {
    hintButton->setHintType(HintType::word);
    // No callback is set yet, so this tap must pass without effect.
    tap({100, 100});
    int presses = 0;
    hintButton->pressedCallback = [&](HintButton* pressed) {
        EXPECT_EQ(pressed, hintButton);
        ++presses;
    };
    tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), 10);
}

TEST_F(HintButtonTest, OnlyTheWordHintSparklesAndReusesItsSparkles) {
    hintButton->setHintType(HintType::anyLetter);
    hintButton->showIdleAnimation();
    EXPECT_TRUE(hintButton->getSparkles().empty());
    EXPECT_EQ(hintButton->getButton()->getNumberOfRunningActions(), 0u);

    hintButton->setHintType(HintType::word);
    hintButton->showIdleAnimation();
    // Keeps a copy of the pointers, to be compared after the second animation.
    const std::vector<engine::Sprite*> sparkles = hintButton->getSparkles();
    ASSERT_EQ(sparkles.size(), 15u);
    EXPECT_FLOAT_EQ(sparkles[0]->getScale(), FLT_MIN);
    EXPECT_NEAR(sparkles[0]->getPosition().y, 24.48f, 1e-3);
    EXPECT_NEAR(sparkles[0]->getPosition().x, 0, 1e-3);
    EXPECT_EQ(sparkles[3]->getLocalZOrder(), -190);
    // The sparkles start one after another: at half a second the first is at its peak of about 1.2
    // together with the button, while the last has hardly begun to grow.
    run(0.5f);
    EXPECT_NEAR(hintButton->getButton()->getScale(), 1.2f, 0.02f);
    EXPECT_NEAR(sparkles[0]->getScale(), 1.2f, 0.02f);
    EXPECT_LT(sparkles[14]->getScale(), 0.1f);
    // By 2.5 seconds in total even the last sparkle is back at its resting scale, so the animation
    // can be started anew.
    run(2.0f);
    EXPECT_FLOAT_EQ(hintButton->getButton()->getScale(), 1);
    EXPECT_FLOAT_EQ(sparkles[14]->getScale(), FLT_MIN);
    hintButton->showIdleAnimation();
    // Equal pointers in equal order mean that the same 15 sprites run again and none were added.
    EXPECT_EQ(hintButton->getSparkles(), sparkles);
}

}  // namespace
