/*
 * Drives the word error panel on a bare scene: its states, the offer to add a word, its handling
 * of touches and the room its texts have beside the button. The fixture lays the panel over a
 * listener that swallows what reaches it, and counts touches below, closes and offers, so a test
 * can tell where a tap ended. A state is set first and shown() called after it, because shown() is
 * what turns an unknown word into the offer to add it.
 */
#include <gtest/gtest.h>

#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/scene/AssetPaths.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/play/WordErrorAlert.h"
#include "game/words/LanguageManager.h"
#include "tests/game/ui/UiTest.h"

namespace {

class WordErrorAlertTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        // Set before the base's SetUp, so whatever starts there already finds English as the
        // device language.
        engine::Device::instance().setLanguageOverride("en");
        UiTest::SetUp();
        scene_ = runScene();
        // Whatever the panel lets through reaches the board's listener.
        below_ = engine::TouchListener::create();
        below_->setSwallowTouches(true);
        below_->onTouchBegan = [this](const engine::Touch&) {
            ++belowTouches_;
            return true;
        };
        // Bound to the scene, while the panel is a child of it with order 20000; the panel is
        // therefore asked first and this listener gets what it leaves.
        director().getTouchDispatcher()->addListener(below_.get(), scene_);
        panel_ = WordErrorAlert::create();
        panel_->closeCallback = [this] { ++closes_; };
        panel_->addWordCallback = [this] { ++offers_; };
        panel_->setPosition({160, 240});
        scene_->addChild(panel_, 20000);
        step(0);
    }
    void TearDown() override {
        // The scene goes first, while the fixture is still whole: the listener and the panel hold
        // callbacks that write to its counters.
        director().reset();
        engine::Device::instance().setLanguageOverride("");
        UiTest::TearDown();
    }

    engine::Scene* scene_ = nullptr;
    engine::RefPtr<engine::TouchListener> below_;
    // Held by the scene after addChild, so it is valid until the director is reset.
    WordErrorAlert* panel_ = nullptr;
    int belowTouches_ = 0;
    int closes_ = 0;
    int offers_ = 0;
};

TEST_F(WordErrorAlertTest, UnknownWordOffersTheAddButtonOnceStill) {
    EXPECT_EQ(panel_->getContentSize().width, 260);
    panel_->setState(WordErrorState::wrongWord);
    EXPECT_EQ(panel_->getTextLabel()->getString(), LanguageManager::getString("GAME_ERROR_WRONG_WORD"));
    EXPECT_EQ(panel_->getInfoLabel()->getString(), LanguageManager::getString("GAME_ERROR_WRONG_WORD_INFO"));
    EXPECT_FALSE(panel_->getAddButton()->isVisible());
    panel_->shown();
    EXPECT_EQ(panel_->getState(), WordErrorState::wrongWordAddOffered);
    EXPECT_TRUE(panel_->getAddButton()->isVisible());

    panel_->addWord();
    EXPECT_EQ(offers_, 1);
    EXPECT_EQ(panel_->getTextLabel()->getString(), LanguageManager::getString("GAME_ADD_WORD_RESULT"));
    EXPECT_EQ(panel_->getInfoLabel()->getString(), "");
    EXPECT_FALSE(panel_->getAddButton()->isVisible());
    EXPECT_TRUE(panel_->getWordSentDelay());
}

TEST_F(WordErrorAlertTest, ShortAndEmptyStatesStayWithoutInfo) {
    // Neither state may turn into the ADD offer when the panel has finished coming in; that change
    // belongs to unknown words.
    for (WordErrorState state : {WordErrorState::emptyWord, WordErrorState::shortWord}) {
        panel_->setState(state);
        panel_->shown();
        EXPECT_EQ(panel_->getState(), state);
        EXPECT_EQ(panel_->getInfoLabel()->getString(), "");
        EXPECT_FALSE(panel_->getAddButton()->isVisible());
    }
}

TEST_F(WordErrorAlertTest, TouchOnThePanelClosesItOthersPassThrough) {
    panel_->setState(WordErrorState::shortWord);
    // The panel is 260 wide and centred on x 160, so it spans 30 to 290: a tap at x 20 misses it
    // and one at x 100 hits it.
    tap({20, 100});
    EXPECT_EQ(closes_, 0);
    EXPECT_EQ(belowTouches_, 1) << "a touch outside the panel reaches the board";

    // Sets the longer wait for the sent word, so the tap that follows has something to cancel.
    panel_->addWord();
    tap({100, 240});
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(belowTouches_, 1) << "a touch on the panel is swallowed";
    EXPECT_FALSE(panel_->getWordSentDelay()) << "a touch dismisses at once, without the extra wait";

    panel_->setHiding();
    tap({100, 240});
    EXPECT_EQ(closes_, 1);
    EXPECT_EQ(belowTouches_, 2) << "while it moves out the panel lets touches through";
    // A new state also ends the hiding, so the same panel can be shown again and take touches.
    panel_->setState(WordErrorState::emptyWord);
    EXPECT_FALSE(panel_->isHiding());
}

// The small line under an unknown word is centred on the panel while the ADD button stands at its right:
// in every interface language the line, with its shadow, ends left of the button, and the button's title
// fits the button.
TEST_F(WordErrorAlertTest, TheUnknownWordLineEndsLeftOfTheAddButtonInEveryLanguage) {
    // The fallback supplies letters the main font lacks, so they are measured with real widths.
    // The library is shared by the process, hence the empty list at the end.
    engine::FontLibrary::instance().setFallbackFonts({engine::resolveAssetPath(FONT::FALLBACK)});
    const std::string font = engine::resolveAssetPath(FONT::BANGERS);
    // Measures the text without a wrapping width. Anything but exactly one line gives 1e6, which
    // is far over both limits below and so fails the test.
    auto lineWidth = [&font](const engine::Label& label) {
        engine::TextStyle style;
        style.fontFile = font;
        style.fontSize = label.getFontSize();
        const engine::TextLayout layout = engine::layoutText(label.getString(), style);
        return layout.lines.size() == 1 ? layout.lines[0].width : 1e6f;
    };
    for (Language language : languageAllValues(LanguagePart::app)) {
        SCOPED_TRACE(languageCode(language));
        LanguageManager::getInstance()->setLanguage(language, LanguagePart::app);
        // Made after the language switch, so its labels are filled in that language.
        WordErrorAlert* panel = WordErrorAlert::create();
        scene_->addChild(panel);
        panel->setState(WordErrorState::wrongWordAddOffered);
        const engine::Label* info = panel->getInfoLabel();
        const engine::Rect button = panel->getAddButton()->getBoundingBox();
        // The line is centred on its position, so half its width reaches right. With a centre at
        // 100 and a width of 120 it ends at 160 plus the shadow.
        const float lineEnd = info->getPosition().x + lineWidth(*info) / 2 + POS::SHADOW_OFFSET;
        EXPECT_LE(lineEnd, button.minX()) << info->getString();
        // Leaves at least 8 units of the button free, 4 on either side of a centred title.
        EXPECT_LE(lineWidth(*panel->getAddButton()->getTitleLabel()), button.size.width - 8);
        panel->removeFromParent();
    }
    engine::FontLibrary::instance().setFallbackFonts({});
}

}  // namespace
