#include <gtest/gtest.h>

#include <memory>

#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "game/app/ActionAlert.h"
#include "game/app/CustomTransition.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "game/app/UserInfoManager.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::TestScene;

// Frames of the real renderer at 640 x 960 pixels (two a point), read back and kept as pictures in
// $QM_SCREENSHOT_DIR, or else in the build tree's screenshots folder.
class ScreenshotsTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        std::string error;
        gl_ = game_testing::openOffscreenGl(&context_, &error);
        if (!gl_)
            GTEST_SKIP() << "no offscreen GL: " << error;
        UiTest::SetUp();
        UserInfoManager::resetInstance();
        MoneyManager::resetInstance();
        director().setFrameSize({640, 960});
        director().setDesignResolutionSize(320, 480, engine::ResolutionPolicy::FixedWidth);
        director().setContentScaleFactor(2);
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        writeResource("localization/en.json", "{}");
        scene = TestScene::create();
        scene->addChild(engine::LayerColor::create(kSceneColour, 320, 480), -1000);
        director().runWithScene(scene);
        advance(0.2f);
    }
    void TearDown() override {
        if (!gl_)
            return;
        director().reset();
        MoneyManager::resetInstance();
        UserInfoManager::resetInstance();
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }
    engine::Renderer* renderer() override { return gl_.get(); }

    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR, name);
    }
    // A pixel at a point of the design (y up).
    static engine::Color4B pixel(const engine::Image& frame, float x, float y) {
        return game_testing::designPixel(frame, x, y);
    }
    static engine::Color4B scaled(engine::Color4B colour, float factor) {
        return {static_cast<uint8_t>(colour.r * factor), static_cast<uint8_t>(colour.g * factor),
                static_cast<uint8_t>(colour.b * factor), 255};
    }

    static constexpr engine::Color4B kSceneColour{240, 200, 60, 255};
    TestScene* scene = nullptr;
    std::unique_ptr<engine::EglOffscreenContext> context_;
    std::unique_ptr<engine::GlRenderer> gl_;
};

TEST_F(ScreenshotsTest, TextAlert) {
    TextAlert* alert = TextAlert::create();
    alert->setTitleAndText("Out of coins", "Win levels and collect the daily bonus to earn more coins.");
    scene->showModally(alert, false, nullptr);
    advance(1);
    const engine::Image frame = capture("text_alert.png");

    // The scene is darkened by the layer (black at 200 of 255) around the alert.
    EXPECT_LE(game_testing::colourDifference(pixel(frame, 5, 5), scaled(kSceneColour, 55.0f / 255)), 12);
    // The alert's blue body between the strips, the white title and the OK button at its foot.
    const engine::Rect box = alert->getBoundingBox();
    EXPECT_GT(pixel(frame, box.minX() + 12, box.midY()).b, 150);
    int whiteInTitle = 0;
    for (float x = box.minX() + 40; x < box.maxX() - 40; x += 1) {
        const engine::Color4B p = pixel(frame, x, box.maxY() - 27);
        whiteInTitle += p.r > 220 && p.g > 220 && p.b > 220;
    }
    EXPECT_GT(whiteInTitle, 5);
    EXPECT_GT(game_testing::colourDifference(pixel(frame, box.midX() - 2, box.minY() + 4),
                                             pixel(frame, box.minX() + 12, box.minY() + 4)),
              40);
}

TEST_F(ScreenshotsTest, ActionAlertWithFourEntriesOverAScene) {
    MoneyManager::getInstance()->add(MoneyType::ruby, 42);
    ActionAlert* alert = ActionAlert::create();
    alert->moneyType = MoneyType::ruby;
    alert->setupTitleAndItems(
        "Settings",
        {ActionType::soundOn, ActionType::musicOff, ActionType::languageApp, ActionType::watchGiftAd},
        nullptr);
    scene->showModally(alert, false, nullptr);
    advance(1);
    const engine::Image frame = capture("action_alert.png");

    const engine::Rect box = alert->getBoundingBox();
    EXPECT_EQ(box.size.height, std::ceil((50 + 85 * 4) / 15.0f) * 15);
    const engine::Color4B body = pixel(frame, box.minX() + 12, box.minY() + 12);
    for (size_t i = 0; i < 4; ++i) {
        engine::MenuItem* item = alert->getMenuItems()[i].get();
        const engine::Vec2 centre = item->getParent()->convertToWorldSpace(item->getPosition());
        int iconPixels = 0;
        for (float x = centre.x - 25; x < centre.x + 25; x += 1)
            iconPixels += game_testing::colourDifference(pixel(frame, x, centre.y), body) > 60;
        EXPECT_GT(iconPixels, 10) << "entry " << i;
    }
    // The rubies panel at the top left, over the darkened scene.
    const engine::Vec2 panel = alert->getMoneyNode()->getPosition() + engine::Vec2(40, 13);
    EXPECT_GT(
        game_testing::colourDifference(pixel(frame, panel.x, panel.y), scaled(kSceneColour, 55.0f / 255)),
        60);
}

TEST_F(ScreenshotsTest, TipWithItsHole) {
    TextTipNode* tip = TextTipNode::create();
    tip->setText("Tap letters to make a word, then press enter.");
    tip->tipType = TipType::gamePlay;
    scene->showTipNode(tip, {160, 300}, {100, 150}, nullptr);
    advance(0.5f);
    const engine::Image frame = capture("tip_with_hole.png");

    // Inside the hole the scene shows as it is; elsewhere it is dimmed by black at 100 of 255.
    EXPECT_LE(game_testing::colourDifference(pixel(frame, 100, 150), kSceneColour), 9);
    EXPECT_LE(game_testing::colourDifference(pixel(frame, 100 + 25, 150), kSceneColour), 9);
    EXPECT_LE(game_testing::colourDifference(pixel(frame, 100 + 45, 150), scaled(kSceneColour, 155.0f / 255)),
              9);
    EXPECT_LE(game_testing::colourDifference(pixel(frame, 5, 5), scaled(kSceneColour, 155.0f / 255)), 9);
    // The balloon stands where it was put.
    EXPECT_GT(game_testing::colourDifference(pixel(frame, 160, 300), scaled(kSceneColour, 155.0f / 255)), 60);
}

TEST_F(ScreenshotsTest, TransitionAtAQuarterAndThreeQuarters) {
    TestScene* next = TestScene::create(SceneType::game);
    const engine::Color4B nextColour{40, 170, 90, 255};
    next->addChild(engine::LayerColor::create(nextColour, 320, 480), -1000);
    scene->pushScene(next);
    advance(0.15f, 0.05f);  // the controls slide out first
    step(0);
    ASSERT_NE(dynamic_cast<CustomTransition*>(director().getRunningScene()), nullptr);

    advance(0.25f, 0.05f);
    const engine::Image quarter = capture("transition_0.25.png");
    // Closing: the star-shaped window still covers most of the screen, white shows at its edge (the top),
    // and through it the old scene is half darkened.
    const engine::Color4B white{255, 255, 255, 255};
    int whiteOnTop = 0;
    for (float x = 0; x < 320; x += 1)
        whiteOnTop += game_testing::colourDifference(pixel(quarter, x, 479), white) <= 6;
    EXPECT_GT(whiteOnTop, 10);
    EXPECT_LT(whiteOnTop, 160);
    const engine::Color4B centre = pixel(quarter, 160, 240);
    EXPECT_LT(centre.r, kSceneColour.r - 60);
    EXPECT_GT(centre.r, 40);
    EXPECT_GT(centre.r, centre.b);

    advance(0.5f, 0.05f);
    const engine::Image threeQuarters = capture("transition_0.75.png");
    // Opening: the icon squeezed small in white, the new scene coming through it from black.
    EXPECT_LE(game_testing::colourDifference(pixel(threeQuarters, 3, 3), white), 6);
    const engine::Color4B opening = pixel(threeQuarters, 160, 240);
    EXPECT_LT(opening.g, nextColour.g - 40);
    EXPECT_GE(opening.g, opening.r);
}

}  // namespace
