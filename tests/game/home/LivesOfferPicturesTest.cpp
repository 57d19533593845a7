#include <gtest/gtest.h>

#include <string>

#include "engine/plugins/SimulatedVideoNetwork.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/Widgets.h"
#include "game/progress/LivesManager.h"
#include "game/progress/RubyAdAlert.h"
#include "game/words/services/AdManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/RubyButtonPictures.h"

namespace {

// The home's offer of lives at 0 lives, with a video ready, in each interface language, drawn by the real
// renderer at 640 x 960 pixels and kept as lives_offer_<code>.png in $QM_SCREENSHOT_DIR, or else in the
// build tree's screenshots folder.
class LivesOfferPicturesTest : public game_testing::LanguagePicturesTest<home_testing::HomeSceneTest> {
  protected:
    // The offer over the home, its video button up.
    RubyAdAlert* openOffer() {
        quietArrivals();
        while (LivesManager::getInstance()->canPlay())
            LivesManager::getInstance()->loseLife();
        openHome();
        clock_->advanceSeconds(engine::SimulatedVideoNetwork::kVideoSeconds);
        step(0);
        if (!AdManager::getInstance()->isAvailableRewarded())
            return nullptr;
        home_->showAddLivesAlert();
        advance(0.8f);
        return shownAlert<RubyAdAlert>();
    }
    engine::Image capture() {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR,
                                       "lives_offer_" + languageCode(GetParam()) + ".png");
    }
};

TEST_P(LivesOfferPicturesTest, TheVideoBubbleAndTheRefillTitleStayInTheirPlaces) {
    RubyAdAlert* offer = openOffer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->getAdButton()->isVisible());
    const engine::Image frame = capture();

    // The bubble is drawn around its text above its button, clear of the heart.
    const engine::Rect bubble = drawnRect(frame, offer->getAdBubble());
    const engine::Size text = offer->getAdBubble()->getTextLabel()->getContentSize();
    ASSERT_GT(bubble.size.width, text.width);
    EXPECT_LT(bubble.size.width, text.width + 24);
    EXPECT_LT(bubble.size.height, text.height + 24 + 8) << "with its arrow";
    const engine::Rect button = game_testing::worldBox(offer->getAdButton());
    EXPECT_GT(bubble.minY(), button.midY());
    EXPECT_FALSE(bubble.intersectsRect(game_testing::worldBox(offer->getCentrePicture())));

    // The refill title is drawn on its button, inside its round left end and clear of the price.
    BaseButton* refill = offer->getRubyButton();
    game_testing::expectRubyTitleOnItsButton(drawnRect(frame, refill->getTitleLabel()),
                                             drawnRect(frame, offer->getPriceLabel()->getParent()),
                                             game_testing::worldBox(refill), refill->getTitleText());
}

INSTANTIATE_TEST_SUITE_P(Languages, LivesOfferPicturesTest,
                         testing::Values(Language::ru, Language::en, Language::es, Language::pt, Language::fr,
                                         Language::de),
                         game_testing::languageCaseName);

}  // namespace
