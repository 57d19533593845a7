/*
 * Checks the home screen's background: where its layers lie, how grass tufts are scattered, which
 * of them a character hides, and how the sun and grass move. The tests build the background in a
 * running scene and read its sprites directly. Tufts are placed at random, so the placement test
 * checks ranges under fixed seeds, while the hiding test moves the tufts to chosen points. The
 * animation test steps the clock and samples scale and rotation at set moments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/home/CharacterNode.h"
#include "game/home/HomeBackgroundNode.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/ui/UiTest.h"

namespace {

class HomeBackgroundTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        game_testing::freshEnglishInstall();
        scene_ = runScene();
    }
    // Undoes SetUp in reverse: the scene goes first, then the home data, and the base fixture
    // last.
    void TearDown() override {
        director().reset();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    HomeBackgroundNode* addBackground() {
        HomeBackgroundNode* background = HomeBackgroundNode::create();
        scene_->addChild(background, -200);
        return background;
    }
    // Keeps the order of getGrass(), so an entry can be matched to the tuft at the same index.
    static std::vector<bool> visibility(HomeBackgroundNode* background) {
        std::vector<bool> shown;
        for (engine::Sprite* tuft : background->getGrass())
            shown.push_back(tuft->isVisible());
        return shown;
    }

    engine::Scene* scene_ = nullptr;
};

TEST_F(HomeBackgroundTest, SkyGroundStonesAndSunLieInTheirLayers) {
    HomeBackgroundNode* background = addBackground();
    EXPECT_EQ(background->getSky()->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(background->getSky()->getLocalZOrder(), -200);
    EXPECT_EQ(background->getGround()->getContentSize(), engine::Size(320, 120));
    EXPECT_EQ(background->getGround()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(background->getGround()->getStartColor(), engine::Color4B(0, 19, 1, 255));
    EXPECT_EQ(background->getGround()->getEndColor(), engine::Color4B(35, 90, 45, 255));
    EXPECT_EQ(background->getStones()->getPosition(), engine::Vec2(160, 152));
    EXPECT_EQ(background->getStones()->getLocalZOrder(), -185);
    EXPECT_EQ(background->getSun()->getPosition(), engine::Vec2(160, 120));
    EXPECT_EQ(background->getSun()->getLocalZOrder(), -195) << "between the sky and the ground";
}

TEST_F(HomeBackgroundTest, TuftsStayInTheirFifthAndRowWithTheirPictures) {
    const TextureName pictures[] = {TextureName::homeGrass1, TextureName::homeGrass2, TextureName::homeGrass3,
                                    TextureName::homeGrass4};
    const float column = 320.0f / 5;
    const float row = 120.0f / 3;
    // Several fixed seeds vary the random positions while keeping a failure repeatable.
    for (uint32_t seed : {1u, 2u, 3u, 42u, 1000u}) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        HomeBackgroundNode* background = addBackground();
        const std::vector<engine::Sprite*>& grass = background->getGrass();
        ASSERT_EQ(grass.size(), 15u);
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Tufts are stored column by column, three to a column, so column 4, row 2 is
                // index 3 x 4 + 2 = 14.
                engine::Sprite* tuft = grass[static_cast<size_t>(3 * i + j)];
                EXPECT_EQ(tuft->getParent(), background->getGround());
                EXPECT_EQ(tuft->getAnchorPoint(), engine::Vec2(0.5f, 0));
                // The picture shifts by one with each column and row and wraps after four: column
                // 3, row 2 gives 5 % 4 = 1, homeGrass2.
                EXPECT_EQ(tuft->getTexture(),
                          NodeFactory::getInstance()->textureForName(pictures[(i + j) % 4]));
                // A tuft keeps to the middle half of its 64-wide column; for column 1 that is from
                // 80 up to, but not including, 112.
                EXPECT_GE(tuft->getPositionX(), column * (static_cast<float>(i) + 0.25f));
                EXPECT_LT(tuft->getPositionX(), column * (static_cast<float>(i) + 0.75f));
                // Rows are 40 high and lowered by 10, and a tuft uses the lower half of its row:
                // row 0 spans -10 to 10, row 2 spans 70 to 90.
                EXPECT_GE(tuft->getPositionY(), row * static_cast<float>(j) - 10);
                EXPECT_LT(tuft->getPositionY(), row * (static_cast<float>(j) + 0.5f) - 10);
            }
        }
    }
}

TEST_F(HomeBackgroundTest, TheCharacterHidesTheTuftsInFrontOfItsFeet) {
    HomeBackgroundNode* background = addBackground();
    CharacterNode* character = CharacterNode::create();
    character->setPosition({68, 81.5f});
    scene_->addChild(character, 1000);
    // The strip from (68 + 0.45 x 150 - 12, 81.5 - 33), 79.5 wide and 33 high; its edges count as inside.
    const std::vector<engine::Vec2> places{
        {123.5f, 48.5f}, {203, 81.5f}, {160, 60}, {123.4f, 60}, {203.1f, 60}, {160, 48.4f}, {160, 81.6f},
    };
    // The strip runs from 123.5 to 203 across and 48.5 to 81.5 up. The first three places are two
    // opposite corners and an inner point; the other four miss the left, right, lower and upper
    // edge by 0.1 each.
    const std::vector<bool> expected{false, false, false, true, true, true, true};
    const std::vector<engine::Sprite*>& grass = background->getGrass();
    for (size_t i = 0; i < grass.size(); ++i)
        grass[i]->setPosition(i < places.size() ? places[i] : engine::Vec2(10, 10));
    background->updateWithCharacter(character);
    std::vector<bool> shown = visibility(background);
    // The tufts beyond the seven places were parked at (10, 10) and are left out of the
    // comparison.
    shown.resize(places.size());
    EXPECT_EQ(shown, expected);

    // Without a character, as on the rules screen, every tuft shows.
    EXPECT_EQ(visibility(addBackground()), std::vector<bool>(15, true));
}

TEST_F(HomeBackgroundTest, TheSunPulsesAndTheGrassSwaysInAWave) {
    HomeBackgroundNode* background = addBackground();
    background->showIdleAnimation();
    advance(1.0f);
    EXPECT_NEAR(background->getSun()->getScale(), 1.2f, 0.02f);
    const std::vector<engine::Sprite*>& grass = background->getGrass();
    EXPECT_NEAR(grass[0]->getRotation(), 0, 0.5f) << "the first tuft has swayed back";
    // The last tuft (column 4, row 2) starts a second after the first.
    EXPECT_NEAR(grass[14]->getRotation(), 0, 0.5f);
    // Now 1.25 seconds in, a quarter second after the last tuft set off, which is when it leans
    // furthest in this check. The sun, at 1.2 after one second, is back to its normal size by
    // 2.25.
    advance(0.25f);
    EXPECT_NEAR(grass[14]->getRotation(), 10, 0.7f);
    advance(1.0f);
    EXPECT_NEAR(background->getSun()->getScale(), 1.0f, 0.02f);

    // Once on screen it repeats by itself every 3 to 5 seconds.
    HomeBackgroundNode* idle = addBackground();
    // Just past the longest wait of 5 seconds. This background was only added to the scene;
    // showIdleAnimation() is not called on it here.
    advance(5.05f);
    EXPECT_GT(idle->getSun()->getNumberOfRunningActions(), 0u);
}

}  // namespace
