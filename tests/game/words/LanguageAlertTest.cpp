/*
 * Drives the language picker through simulated taps and checks what it shows, what it stores and
 * what it reports. The fixture sets different languages for the two parts, puts a scene on screen,
 * and opens the alert modally with a callback that counts closings. A row tap moves the tick
 * inside the alert, and LanguageManager changes when OK is pressed, so the tests read the ticks,
 * the manager, the stored setting and the analytics records separately. A derived fixture repeats
 * the opening with a real offscreen renderer and samples pixels of the frame.
 */
#include "game/words/LanguageAlert.h"

#include <gtest/gtest.h>

#include "engine/render/PngCodec.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/FontFace.h"
#include "game/app/BaseButton.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/LanguageCell.h"
#include "game/words/LanguageManager.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using ui_testing::TestScene;

// Shared fixture for the picker tests. Helpers take the alert as an argument because a test may
// open more than one, while scene_ and closed_ last for the whole test.
class LanguageAlertTest : public ui_testing::UiTest {
  protected:
    // The game part gets pt (row 3) and the app part en (row 1), so a picker that read the wrong
    // part would tick the wrong row. Both are set before any alert is made, since the alert takes
    // its first tick from them.
    void SetUp() override {
        UiTest::SetUp();
        BaseScene::safeArea = engine::Rect(0, 0, 320, 480);
        LanguageManager::getInstance()->setLanguage(Language::pt, LanguagePart::game);
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::app);
        scene_ = TestScene::create();
        director().runWithScene(scene_);
        advance(0.2f);
    }
    // safeArea is static and would carry over into later tests, so it goes back to an empty
    // rectangle.
    void TearDown() override {
        BaseScene::safeArea = engine::Rect();
        UiTest::TearDown();
    }

    // Opens the picker for the part and lets it move in.
    LanguageAlert* open(LanguagePart part) {
        // The part is set before the alert is shown. Records are cleared after the opening,
        // because the setLanguage calls in SetUp can report events too; the event checks then see
        // just what the test itself causes. The sounds so far are fetched and dropped for the same
        // reason.
        LanguageAlert* alert = LanguageAlert::create();
        alert->setLanguagePart(part);
        scene_->showModally(alert, false, [this] { ++closed_; });
        advance(0.6f);
        engine::AnalyticsPlugin::instance().clearRecords();
        playedSounds();
        return alert;
    }
    // Gives null when the table has no cell for the row or when the cell is of another type, so
    // callers check the result.
    static LanguageCell* cell(LanguageAlert* alert, size_t row) {
        return dynamic_cast<LanguageCell*>(alert->getTableView()->cellAtIndex(row));
    }
    // One flag for each of the six languages in row order. A row without a cell counts as
    // unticked, so false alone doesn't prove that the cell exists.
    static std::vector<bool> ticks(LanguageAlert* alert) {
        std::vector<bool> shown;
        for (size_t row = 0; row < 6; ++row) {
            LanguageCell* found = cell(alert, row);
            shown.push_back(found && found->isSelected());
        }
        return shown;
    }
    // Taps the centre of the cell, turned from cell coordinates into world ones. A failed ASSERT
    // leaves just this helper, not the calling test, so the test goes on without a tap.
    void tapRow(LanguageAlert* alert, size_t row) {
        LanguageCell* target = cell(alert, row);
        ASSERT_NE(target, nullptr) << row;
        tap(target->convertToWorldSpace(
            {LanguageCell::cellSize().width / 2, LanguageCell::cellSize().height / 2}));
    }
    // A button's position is given in its parent's space, so the parent does the conversion. The
    // half second afterwards gives the alert time to close and run the callback that raises
    // closed_.
    void press(BaseButton* button) {
        tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        advance(0.5f);
    }
    // Joins category and action into one string, such as "LanguageGame fr", so that a single
    // comparison checks the number, order and content of the events.
    static std::vector<std::string> eventLines() {
        std::vector<std::string> lines;
        for (const auto& event : events())
            lines.push_back(event.category + " " + event.action);
        return lines;
    }
    // The fallback -1 matches no Language value, so a setting that was not stored can't pass for a
    // language.
    static int storedGameLanguage() {
        return UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::languageGame, -1);
    }

    TestScene* scene_ = nullptr;
    // Raised by the callback given to showModally in open(), so it counts finished closings, not
    // button presses.
    int closed_ = 0;
};

// Rows follow the order of the Language values, which is why pt, with value 3, is ticked in row 3.
TEST_F(LanguageAlertTest, RowsShowTheSixLanguagesWithTheCurrentOneTicked) {
    LanguageAlert* alert = open(LanguagePart::game);
    EXPECT_EQ(alert->getContentSize(), engine::Size(260, 405)) << "400 rounded up to whole strips";
    EXPECT_EQ(alert->getTitleLabel()->getString(), "Dictionary language");
    EXPECT_EQ(alert->getSelectedRow(), 3);
    EXPECT_EQ(ticks(alert), (std::vector<bool>{false, false, false, true, false, false}));
    const std::vector<std::string> names = {"Русский",   "English",  "Español",
                                            "Português", "Français", "Deutsch"};
    for (size_t row = 0; row < names.size(); ++row) {
        ASSERT_NE(cell(alert, row), nullptr);
        EXPECT_EQ(cell(alert, row)->getLabel()->getString(), names[row]);
    }
    // Top down: the first row is the highest.
    EXPECT_GT(cell(alert, 0)->getPositionY(), cell(alert, 5)->getPositionY());
    EXPECT_EQ(alert->getTableView()->getPosition(), engine::Vec2(0, 10));
    EXPECT_EQ(alert->getTableView()->getViewSize(), engine::Size(260, 340));
}

TEST_F(LanguageAlertTest, TheAppPartTicksTheInterfaceLanguage) {
    LanguageAlert* alert = open(LanguagePart::app);
    EXPECT_EQ(alert->getTitleLabel()->getString(), "Interface language");
    EXPECT_EQ(ticks(alert), (std::vector<bool>{false, true, false, false, false, false}));
}

TEST_F(LanguageAlertTest, TappingTheTickedRowOnlySoundsAndBounces) {
    LanguageAlert* alert = open(LanguagePart::game);
    tapRow(alert, 3);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{soundTypeFilename(SoundType::actionItemTouch)});
    // A running action on the check mark is the evidence for the bounce; the tick itself stays
    // where it was.
    EXPECT_GT(cell(alert, 3)->getCheckMark()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(alert->getSelectedRow(), 3);
    EXPECT_EQ(ticks(alert), (std::vector<bool>{false, false, false, true, false, false}));
}

// The tap moves the tick to row 5 but leaves LanguageManager alone. After Cancel the game language
// and its stored value are still the pt from SetUp, and no event was reported.
TEST_F(LanguageAlertTest, TappingAnotherRowMovesTheTickAndCancelChangesNothing) {
    LanguageAlert* alert = open(LanguagePart::game);
    tapRow(alert, 5);
    EXPECT_EQ(playedSounds().size(), 1u);
    EXPECT_GT(cell(alert, 5)->getCheckMark()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ticks(alert), (std::vector<bool>{false, false, false, false, false, true}));
    press(alert->getCancelButton());
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::pt);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::en);
    EXPECT_EQ(storedGameLanguage(), static_cast<int>(Language::pt));
    EXPECT_TRUE(events().empty());
}

TEST_F(LanguageAlertTest, OkSetsTheTickedLanguageAndReportsIt) {
    LanguageAlert* alert = open(LanguagePart::game);
    tapRow(alert, 4);
    press(alert->getOkButton());
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::fr);
    EXPECT_EQ(storedGameLanguage(), static_cast<int>(Language::fr));
    EXPECT_EQ(eventLines(), std::vector<std::string>{"LanguageGame fr"});
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::en);
}

TEST_F(LanguageAlertTest, OkWithTheCurrentLanguageSetsItAgain) {
    LanguageAlert* alert = open(LanguagePart::game);
    // Takes the stored value back to its default first. Otherwise the pt written in SetUp would
    // still be there, and the check below would pass even if OK wrote nothing.
    UserDefaultsManager::getInstance()->setIntDefaultValue(UserDefaultsItem::languageGame);
    int okCalls = 0;
    // This callback just counts and closes, so the stored language and the event checked below
    // must come from the alert's own OK handling. It has to call close() itself for closed_ to
    // reach 1.
    alert->okCallback = [&okCalls](BaseAlert* shown) {
        ++okCalls;
        shown->close();
    };
    press(alert->getOkButton());
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(storedGameLanguage(), static_cast<int>(Language::pt));
    EXPECT_EQ(eventLines(), std::vector<std::string>{"LanguageGame pt"});
}

// The handlers are called directly, with no time passing between them, so the second answer
// arrives while the alert is still closing. One OK event is expected if OK came first and none if
// Cancel did.
TEST_F(LanguageAlertTest, OnlyTheFirstAnswerActs) {
    for (bool cancelFirst : {false, true}) {
        SCOPED_TRACE(cancelFirst ? "cancel, then OK" : "OK twice");
        LanguageAlert* alert = open(LanguagePart::game);
        tapRow(alert, 4);
        if (cancelFirst)
            alert->cancelPressed();
        else
            alert->okPressed();
        alert->okPressed();
        advance(0.5f);
        EXPECT_EQ(eventLines().size(), cancelFirst ? 0u : 1u);
        // Puts pt back for the next pass, where row 4 must again be a change. The event this may
        // report doesn't disturb the count, as open() clears the records.
        LanguageManager::getInstance()->setLanguage(Language::pt, LanguagePart::game);
    }
}

// The picker drawn by the real renderer over a scene, read back as a picture.
class LanguageAlertPictureTest : public LanguageAlertTest {
  protected:
    // The renderer is made before the base SetUp, so renderer() already has something to return
    // while the scene starts. On a machine without offscreen GL the test is skipped and the base
    // SetUp does not run.
    void SetUp() override {
        std::string error;
        gl_ = game_testing::openOffscreenGl(&context_, &error);
        if (!gl_)
            GTEST_SKIP() << "no offscreen GL: " << error;
        LanguageAlertTest::SetUp();
        // The game font has no Cyrillic; the Russian row needs the fallback.
        engine::FontLibrary::instance().setFallbackFonts(
            {std::string(QM_BUILT_ASSETS_DIR) + "/fonts/FiraSansExtraCondensed-BlackItalic.woff"});
    }
    // GoogleTest calls TearDown after a skipped SetUp as well. With no renderer the base fixture
    // was not set up, so it must not be torn down. Otherwise the texture resources go last, after
    // the scene's teardown but while gl_ still exists.
    void TearDown() override {
        if (!gl_)
            return;
        engine::FontLibrary::instance().setFallbackFonts({});
        LanguageAlertTest::TearDown();
        engine::Texture::releaseRendererResources(*gl_);
    }
    engine::Renderer* renderer() override { return gl_.get(); }

    // Declared before gl_ because members are destroyed in reverse order: the renderer goes first,
    // while its context is still there.
    std::unique_ptr<engine::EglOffscreenContext> context_;
    std::unique_ptr<engine::GlRenderer> gl_;
};

TEST_F(LanguageAlertPictureTest, PickerOverAScene) {
    // The low z order keeps this backdrop behind the rest of the scene. Its plain colour makes the
    // darkened result easy to compute.
    scene_->addChild(engine::LayerColor::create(engine::Color4B(90, 160, 220, 255), 320, 480), -1000);
    open(LanguagePart::game);
    step(0);
    engine::Image frame = gl_->readFrame();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 480);
    // Saving the picture is optional and depends on the environment variable; the checks below
    // work on the frame in memory.
    if (const char* dir = std::getenv("QM_SCREENSHOT_DIR"))
        engine::writePngFile(frame, std::string(dir) + "/language_alert.png");

    // Takes y counted from the bottom, while rows in the image start at the top: with a height of
    // 480, yUp 4 reads row 475. There is no bounds check, so callers must stay within the frame.
    auto pixel = [&frame](int x, int yUp) {
        const uint8_t* p = &frame.rgba[(static_cast<size_t>(frame.height - 1 - yUp) * frame.width + x) * 4];
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    };
    // Outside the alert the scene shows darkened by the modal layer (black at 200 of 255).
    const engine::Color4B corner = pixel(4, 4);
    // The layer leaves 255 - 200 = 55 parts of 255 of the scene: blue 220 becomes about 47 and red
    // 90 about 19. The margin of 6 allows for rounding.
    EXPECT_NEAR(corner.b, 220 * 55 / 255, 6);
    EXPECT_NEAR(corner.r, 90 * 55 / 255, 6);
    // The alert covers the middle with something other than the darkened scene.
    int differing = 0;
    // Samples 60 points down the middle column, from y 60 to 414. A point counts when its blue and
    // red differences from the corner add up to more than 30, and more than half of the points
    // must count.
    for (int y = 60; y < 420; y += 6) {
        const engine::Color4B inside = pixel(160, y);
        differing += std::abs(inside.b - corner.b) + std::abs(inside.r - corner.r) > 30;
    }
    EXPECT_GT(differing, 30);
}

}  // namespace
