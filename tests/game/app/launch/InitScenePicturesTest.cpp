#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/app/Constants.h"
#include "game/app/InitScene.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/EquipmentManager.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/ui/UiTest.h"

namespace {

// Points between a tip and the bar above it that the eye sees as a gap.
constexpr float kClearance = 2;

// A screen two pixels a point wide, with the bottom of its safe area in points.
struct Frame {
    const char* name;
    float heightPoints;
    float safeBottom;
};

// The loading screen, its start-up steps left running, drawn by the real renderer in each interface
// language on a phone-shaped frame and on a tall one whose safe area leaves out a strip at the bottom.
class InitScenePicturesTest : public game_testing::LanguagePicturesTest<ui_testing::UiTest> {
  protected:
    void TearDown() override {
        EquipmentManager::resetInstance();
        UserInfoManager::resetInstance();
        LanguagePicturesTest::TearDown();
    }

    InitScene* openLoading(const Frame& frame) {
        director().reset();
        director().setRenderer(gl_.get());
        director().setFrameSize({640, frame.heightPoints * 2});
        director().setDesignResolutionSize(320, frame.heightPoints, engine::ResolutionPolicy::FixedWidth);
        director().setContentScaleFactor(2);
        director().setSafeAreaRect(
            engine::Rect(0, frame.safeBottom, 320, frame.heightPoints - frame.safeBottom));
        InitSceneSteps steps;
        steps.restoreGameData = [](const std::function<void()>&) {};
        steps.checkConsent = [](BaseScene*, const std::function<void(bool)>&) {};
        InitScene* scene = InitScene::create(std::move(steps));
        director().runWithScene(scene);
        advance(0.6f);
        return scene;
    }
};

TEST_P(InitScenePicturesTest, EveryTipStaysOnTheScreenAndClearOfTheBar) {
    for (const Frame& frame : {Frame{"phone", 480, 0}, Frame{"tall", 693, 21}}) {
        SCOPED_TRACE(frame.name);
        InitScene* scene = openLoading(frame);
        for (const std::string& key : InitScene::ruleTipKeys()) {
            SCOPED_TRACE(key);
            scene->showTip(key);
            step(0);
            const engine::Image shown = game_testing::keepFrame(
                *gl_, QM_SCREENSHOT_DEFAULT_DIR,
                "loading_" + std::string(frame.name) + "_" + key + "_" + languageCode(GetParam()) + ".png",
                static_cast<int>(frame.heightPoints * 2));
            const engine::Rect tip = drawnRect(shown, scene->getTipLabel());
            ASSERT_GT(tip.size.width, 0);
            EXPECT_GE(tip.minX(), POS::BORDER_OFFSET) << scene->getTipLabel()->getString();
            EXPECT_LE(tip.maxX(), 320 - POS::BORDER_OFFSET) << scene->getTipLabel()->getString();
            EXPECT_GE(tip.minY(), frame.safeBottom + POS::BORDER_OFFSET) << scene->getTipLabel()->getString();
            scene->getTipLabel()->setVisible(false);
            const engine::Rect bar = drawnRect(drawnFrame(), scene->getProgressBackground());
            scene->getTipLabel()->setVisible(true);
            EXPECT_GE(bar.minY() - tip.maxY(), kClearance) << scene->getTipLabel()->getString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InitScenePicturesTest,
                         testing::Values(Language::ru, Language::en, Language::es, Language::pt, Language::fr,
                                         Language::de),
                         game_testing::languageCaseName);

}  // namespace
