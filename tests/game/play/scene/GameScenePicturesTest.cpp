#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/render/PngCodec.h"
#include "game/app/NodeTag.h"
#include "game/app/TipNodes.h"
#include "game/play/WordErrorAlert.h"
#include "game/progress/LevelCompletedAlert.h"
#include "game/progress/StarsNode.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"

namespace {

// The level screen drawn by the real renderer at 640 x 960 pixels (two a point), kept as pictures in
// $QM_SCREENSHOT_DIR, or else in the build tree's screenshots folder.
class GameScenePicturesTest : public game_testing::LevelPicturesTest<scene_testing::GameSceneTest> {
  protected:
    // The scene comes in with task texts the alert can show.
    void enterWithTaskTexts() {
        GameSceneTest::enterWithTaskTexts("Make 5 words of 4 letters", "Use the letter C in 3 words");
    }

    // The task alert is closed with OK and the word-task tip with a touch.
    void closeTaskAlertAndTip() {
        pressOk();
        advance(0.4f);
        closeTip();
    }

    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR, name);
    }
    static engine::Color4B pixel(const engine::Image& frame, float x, float y) {
        return game_testing::designPixel(frame, x, y);
    }
};

TEST_F(GameScenePicturesTest, FreshLevelWithItsTaskAlert) {
    enterWithTaskTexts();
    ASSERT_NE(alertWithTag(NodeTag::taskAlert), nullptr);
    const engine::Image frame = capture("level_task_alert.png");
    // Around the alert the board shows darkened by the modal layer.
    const engine::Color4B corner = pixel(frame, 60, 100);
    EXPECT_LT(corner.r + corner.g + corner.b, 200);
}

TEST_F(GameScenePicturesTest, BoardWithASelectedWord) {
    enterWithTaskTexts();
    closeTaskAlertAndTip();
    spellInColumn(1, "coast", 2);
    advance(0.3f);
    const engine::Image frame = capture("level_selected_word.png");
    // The board's blue shows between the tiles of the unselected part, the frame's gold around it.
    const engine::Color4B frameGold = pixel(frame, 160 - 103, 240);
    EXPECT_GT(frameGold.r, 180);
    EXPECT_GT(frameGold.g, 130);
}

TEST_F(GameScenePicturesTest, WordErrorPanel) {
    enterWithTaskTexts();
    closeTaskAlertAndTip();
    spellInColumn(4, "tsk", 3);
    scene_->enterWordIfPossible();
    advance(0.35f);
    ASSERT_EQ(scene_->getWordErrorAlert()->getState(), WordErrorState::wrongWordAddOffered);
    const engine::Image frame = capture("level_word_error.png");
    // Across its lower part the panel is mostly red.
    int red = 0;
    for (float x = 35; x < 285; x += 10) {
        const engine::Color4B panel = pixel(frame, x, 224);
        red += panel.r > panel.b + 40;
    }
    EXPECT_GT(red, 15);
}

TEST_F(GameScenePicturesTest, LevelCompletedWithThreeStars) {
    enterWithTaskTexts();
    closeTaskAlertAndTip();
    for (auto* task : tasks_) {
        task->completesOnWord = true;
        task->scores = 60;
    }
    spellInColumn(2, "coast");
    scene_->enterWordIfPossible();
    advance(scene_->getMaxFallDuration() + 0.6f + 0.3f + 1.6f);
    auto* alert = dynamic_cast<LevelCompletedAlert*>(alertWithTag(NodeTag::levelCompletedAlert));
    ASSERT_NE(alert, nullptr);
    const engine::Image frame = capture("level_completed.png");
    // Each of the three stars shows filled: mostly gold around its middle, where a blank one is slate blue;
    // the confetti and shines over them may hide some of the points.
    for (engine::Sprite* star : alert->getStarsNode()->getStars()) {
        const engine::Vec2 centre = star->getParent()->convertToWorldSpace(star->getPosition());
        SCOPED_TRACE(std::to_string(centre.x) + ", " + std::to_string(centre.y));
        int gold = 0;
        for (float dx = -8; dx <= 8; dx += 4) {
            for (float dy = -8; dy <= 8; dy += 4) {
                const engine::Color4B seen = pixel(frame, centre.x + dx, centre.y + dy);
                gold += seen.r > 200 && seen.g > 160 && seen.b < 140;
            }
        }
        EXPECT_GE(gold, 10) << "of 25 points";
    }
}

TEST_F(GameScenePicturesTest, OfferToContinue) {
    enterWithTaskTexts();
    closeTaskAlertAndTip();
    tasks_[0]->reporting = {GameResult::wordCountLack};
    spellInColumn(2, "cat");
    scene_->enterWordIfPossible();
    advance(scene_->getMaxFallDuration() + 0.6f + 0.6f);
    ASSERT_NE(alertWithTag(NodeTag::failedLevelAlert), nullptr);
    capture("level_offer.png");
}

}  // namespace
