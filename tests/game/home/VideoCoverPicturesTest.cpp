#include <gtest/gtest.h>

#include <string>

#include "engine/plugins/SimulatedVideoNetwork.h"
#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/GameData.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/VideoNetworks.h"

namespace {

// The gift video playing over the home screen in English and in Russian, drawn by the real renderer at
// 640 x 960 pixels and kept as video_cover_home_<code>.png in $QM_SCREENSHOT_DIR, or else in the build tree's
// screenshots folder.
class VideoCoverPicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeSceneTest> {
  protected:
    void passClock(double seconds) {
        clock_->advanceSeconds(seconds);
        step(0);
    }
};

TEST_P(VideoCoverPicturesTest, TheGiftVideoOverTheHome) {
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 3);
    quietArrivals();
    openHome();
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    ASSERT_TRUE(AdManager::getInstance()->isAvailableRewarded());
    home_->showWatchGiftAdAlert();
    advance(0.6f);
    auto* offer = shownAlert<ActionAlert>();
    ASSERT_NE(offer, nullptr);
    offer->actionCallback(offer, ActionType::watchGiftAd);
    passClock(2.2);
    const engine::Image frame = game_testing::keepFrame(
        *gl_, QM_SCREENSHOT_DEFAULT_DIR, "video_cover_home_" + languageCode(GetParam()) + ".png");

    // Dark from corner to corner, the offer and the home's buttons under it no more than a shade.
    const engine::Rect box =
        offer->getNodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2(), offer->getContentSize()));
    for (engine::Vec2 point :
         {engine::Vec2(4, 4), engine::Vec2(316, 476), engine::Vec2(box.minX() + 12, box.midY()),
          engine::Vec2(box.maxX() - 12, box.midY()), home_->getPlayButton()->getPosition()}) {
        const engine::Color4B seen = game_testing::designPixel(frame, point.x, point.y);
        EXPECT_LT(seen.r + seen.g + seen.b, 120) << point.x << ", " << point.y;
    }
    VideoCoverNode* cover = game_testing::videoCoverOn(home_);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getSecondsLabel()->getString(), "3");
    // The title and the seconds drawn in light over the dark.
    const engine::Color4B dark = game_testing::designPixel(frame, 4, 240);
    for (engine::Label* label : {cover->getTitleLabel(), cover->getSecondsLabel()})
        EXPECT_GT(game_testing::pointsUnlike(frame, label->getPosition(), 30, dark), 40)
            << label->getString() << " drawn";

    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    EXPECT_EQ(game_testing::videoCoverOn(home_), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, VideoCoverPicturesTest, testing::Values(Language::en, Language::ru),
                         game_testing::languageCaseName);

}  // namespace
