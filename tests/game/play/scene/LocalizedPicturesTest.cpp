/*
 * Brings up the level screen's tips, alerts and video cover in six languages with the built texts,
 * keeps a picture of each, and checks the texts and positions that have to hold in every language.
 * SetUp switches the language before a test enters its level. Losses are scripted: a task's
 * reporting list is filled first, and the next entered word makes the level fail for those
 * reasons. Videos run on the shared manual clock, so tests move that clock and then run frames for
 * the screen to follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/LetterCase.h"
#include "engine/plugins/SimulatedVideoNetwork.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/NodeTag.h"
#include "game/app/TextFormat.h"
#include "game/app/TipNodes.h"
#include "game/app/Widgets.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/GameResult.h"
#include "game/progress/RubyAdAlert.h"
#include "game/progress/SetBonusType.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/support/VideoNetworks.h"

namespace {

// What each language shows of its own: a letter with a mark for the task text, and the quotation mark
// that opens a hint's name.
struct LanguageSample {
    Language language;
    // A string rather than a char, because a letter such as ñ takes more than one byte in UTF-8.
    const char* letter;
    // May hold more than the mark itself: the French one ends with a no-break space.
    const char* openingQuote;
};

// The level screen in each interface language, drawn by the real renderer at 640 x 960 pixels with the
// game's fonts and the built texts, kept as pictures named after the language (texts_<code>_*.png) in
// $QM_SCREENSHOT_DIR, or else in the build tree's screenshots folder.
class LocalizedPicturesTest : public game_testing::LevelPicturesTest<scene_testing::GameSceneTest>,
                              public testing::WithParamInterface<LanguageSample> {
  protected:
    void SetUp() override {
        LevelPicturesTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only, so this one
        // has to look for the renderer itself before it goes on.
        if (!gl_)
            return;
        LanguageManager::getInstance()->setLanguage(GetParam().language, LanguagePart::app);
    }

    // Level 4 with two tasks whose texts come from the language's file, its task alert still open.
    void enterWithTaskTexts() {
        // The base class is named because this method hides the one with parameters. The first
        // text gets the number 4, the second the sample's letter as a capital, so ñ is shown as Ñ.
        GameSceneTest::enterWithTaskTexts(
            formatText(LanguageManager::getString("TASK_WORDS_MIN_LENGTH_INFO"), {4}),
            formatText(LanguageManager::getString("TASK_WORDS_CONTAIN_INFO"),
                       {engine::capitalLetters(GetParam().letter)}));
    }
    // The level lost on its first word for what its two tasks report: the offer to continue that comes up.
    RubyAdAlert* loseLevel(std::vector<GameResult> first, std::vector<GameResult> second) {
        // Both reports have to be in place before the word is entered, as entering it is what
        // makes the tasks report. An empty list gives no reason from that task.
        tasks_[0]->reporting = std::move(first);
        tasks_[1]->reporting = std::move(second);
        spellInColumn(2, "cat");
        scene_->enterWordIfPossible();
        // Waits out the longest fall of the letters and two more stretches of 0.6 s before looking
        // for the alert.
        advance(scene_->getMaxFallDuration() + 0.6f + 0.6f);
        // Null if no alert has the tag or it is of another type, so callers assert the result
        // before using it.
        return dynamic_cast<RubyAdAlert*>(alertWithTag(NodeTag::failedLevelAlert));
    }
    std::string shownTip() {
        TipHolderNode* holder = tipHolder();
        auto* tip = holder ? dynamic_cast<TextTipNode*>(holder->getTip()) : nullptr;
        // Without a holder or with a tip of another kind the result is empty, so a comparison with
        // the expected text fails instead of the test crashing.
        return tip ? tip->getTextLabel()->getString() : "";
    }
    engine::Image capture(const std::string& scene) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR,
                                       "texts_" + languageCode(GetParam().language) + "_" + scene + ".png");
    }
};

TEST_P(LocalizedPicturesTest, LevelOneTips) {
    enterLevel(1);
    pressOk();
    advance(0.5f);
    EXPECT_EQ(shownTip(), gameTipTypeText(GameTipType::enterWord));
    capture("level1_tip_enter_word");
    // Closing the first tip brings up the second, so the checks follow the order in which the tips
    // are shown.
    closeTip();
    EXPECT_EQ(shownTip(), gameTipTypeText(GameTipType::wordCountLimit));
    capture("level1_tip_moves");
}

TEST_P(LocalizedPicturesTest, TaskAlert) {
    enterWithTaskTexts();
    // The alert is left unanswered here, since pressing its button would take it off the screen
    // before the capture.
    ASSERT_NE(alertWithTag(NodeTag::taskAlert), nullptr);
    capture("task_alert");
}

TEST_P(LocalizedPicturesTest, WordErrorPanel) {
    enterWithTaskTexts();
    pressOk();
    closeTip();
    spellInColumn(4, "tsk", 3);
    scene_->enterWordIfPossible();
    advance(0.35f);
    // Fatal, so no picture is kept under this name when the panel shows another state.
    ASSERT_EQ(scene_->getWordErrorAlert()->getState(), WordErrorState::wrongWordAddOffered);
    capture("word_error");
}

TEST_P(LocalizedPicturesTest, LostLevelWithTwoReasons) {
    enterWithTaskTexts();
    pressOk();
    closeTip();
    // One reason from each task; the label lists them in the order of the tasks.
    auto* alert = loseLevel({GameResult::wordCountLack}, {GameResult::barrierBombGameOver});
    ASSERT_NE(alert, nullptr);
    // One reason a line, drawn smaller to stay between the title and the picture.
    EXPECT_EQ(alert->getFailureLabel()->getString(),
              gameResultDescription(GameResult::wordCountLack) + "\n" +
                  gameResultDescription(GameResult::barrierBombGameOver));
    EXPECT_EQ(alert->getFailureLabel()->getStringNumLines(), 2u);
    // Holds for each language, so two lines have to be shrunk even where the reasons are short.
    EXPECT_LT(alert->getFailureLabel()->getScale(), 1);
    capture("lost_level");
}

TEST_P(LocalizedPicturesTest, LostLevelWithTheVideoButton) {
    enterWithTaskTexts();
    pressOk();
    closeTip();
    tasks_[0]->reporting = {GameResult::wordCountLack};
    spellInColumn(2, "cat");
    scene_->enterWordIfPossible();
    advance(scene_->getMaxFallDuration() + 0.6f + 0.6f);
    // The stand-in networks load their videos on the shared clock.
    clock_->advanceSeconds(2);
    // Moving the clock runs no frames by itself; these let the alert notice the loaded video and
    // show its button with the bubble.
    advance(0.5f);
    auto* alert = dynamic_cast<RubyAdAlert*>(alertWithTag(NodeTag::failedLevelAlert));
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->getAdButton()->isVisible());
    const engine::Rect bubble = drawnRect(capture("lost_level_video"), alert->getAdBubble());

    // The bubble is drawn around its text, above its button, clear of the reason and the character's face.
    const engine::Size text = alert->getAdBubble()->getTextLabel()->getContentSize();
    ASSERT_GT(bubble.size.width, text.width);
    // With a text 100 wide and 30 high, the bubble has to be wider than 100 but less than 124, and
    // lower than 62.
    EXPECT_LT(bubble.size.width, text.width + 24);
    EXPECT_LT(bubble.size.height, text.height + 24 + 8) << "with its arrow";
    const engine::Rect button = game_testing::worldBox(alert->getAdButton());
    // World y grows upwards, so the bubble's lowest edge is the tip of its arrow. On a button from
    // y 100 to 140 it has to lie between 120 and 140.
    EXPECT_GT(bubble.minY(), button.midY()) << "its arrow's tip on the button's upper half";
    EXPECT_LT(bubble.minY(), button.maxY());
    // Tests the bubble's rectangle one point above its lowest edge, which means that the button's
    // middle lies within the bubble's width.
    EXPECT_TRUE(bubble.containsPoint({button.midX(), bubble.minY() + 1})) << "its arrow over the button";
    EXPECT_FALSE(bubble.intersectsRect(game_testing::worldBox(alert->getCentrePicture())));
    EXPECT_FALSE(bubble.intersectsRect(game_testing::worldBox(alert->getFailureLabel())));
}

TEST_P(LocalizedPicturesTest, SetBonusTip) {
    enterWithTaskTexts();
    pressOk();
    closeTip();
    const std::string letterHints = setBonusTypeDescription(SetBonusType::LETTER_HINTS, 1);
    // Quotation mark and hint name are searched for as one piece, so a space missing between them
    // in French, or an extra one elsewhere, fails.
    EXPECT_NE(letterHints.find(std::string(GetParam().openingQuote) +
                               LanguageManager::getString("GAME_HINT_LETTER")),
              std::string::npos)
        << letterHints;
    TextTipNode* tip = TextTipNode::create();
    // Five bonus descriptions in one tip, so a single picture shows how each is worded and how
    // wide the lines get.
    tip->setText(letterHints + "\n" + setBonusTypeDescription(SetBonusType::WORD_HINTS, 2) + "\n" +
                 setBonusTypeDescription(SetBonusType::COINS, 0.05f) + "\n" +
                 setBonusTypeDescription(SetBonusType::LIVES_RECOVERY, 0.1f) + "\n" +
                 setBonusTypeDescription(SetBonusType::CONTINUE_LEVEL, 3600));
    tip->tipType = TipType::plain;
    scene_->showTipNode(tip, {160, 240}, {0, 0}, nullptr);
    advance(0.5f);
    capture("set_bonus_tip");
}

TEST_P(LocalizedPicturesTest, AVideoOverTheLostLevel) {
    enterWithTaskTexts();
    pressOk();
    closeTip();
    auto* alert = loseLevel({GameResult::wordCountLack}, {});
    ASSERT_NE(alert, nullptr);
    // A video's length serves here just as a wait for loading; nothing is playing yet. The step
    // after it lets the alert show its button.
    clock_->advanceSeconds(engine::SimulatedVideoNetwork::kVideoSeconds);
    step(0);
    ASSERT_TRUE(alert->getAdButton()->isVisible());
    // The callback is called directly, so the test does not depend on where the button is drawn.
    alert->adCallback(alert);
    clock_->advanceSeconds(0.5);
    step(0);
    VideoCoverNode* cover = game_testing::videoCoverOn(scene_);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getTitleLabel()->getString(), LanguageManager::getString("VIDEO_COVER_TITLE"));
    // The number follows from the simulated video's length half a second after its start, so it
    // has to change along with kVideoSeconds.
    EXPECT_EQ(cover->getSecondsLabel()->getString(), "5");
    capture("video_over_lost_level");
    // Added to the half second already played, a full length goes past the video's end, and the
    // next frame has to take the cover away.
    clock_->advanceSeconds(engine::SimulatedVideoNetwork::kVideoSeconds);
    step(0);
    EXPECT_EQ(game_testing::videoCoverOn(scene_), nullptr);
}

// Each case is named after its language's code. Test names have to be unique, so a language can
// have one sample only.
INSTANTIATE_TEST_SUITE_P(
    Languages, LocalizedPicturesTest,
    testing::Values(LanguageSample{Language::ru, "ё", "«"}, LanguageSample{Language::en, "q", "“"},
                    LanguageSample{Language::es, "ñ", "«"}, LanguageSample{Language::pt, "ç", "“"},
                    LanguageSample{Language::fr, "é", "«\u00A0"}, LanguageSample{Language::de, "ä", "„"}),
    [](const testing::TestParamInfo<LanguageSample>& info) { return languageCode(info.param.language); });

}  // namespace
