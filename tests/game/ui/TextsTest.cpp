/*
 * Checks the texts that follow the interface language and the guarded vector lookup that reports
 * bad indexes to analytics. The fixture forces English and writes small English and Russian string
 * files before a test, then lifts the override afterwards. The first test reads action names,
 * switches the language and reads them again. The second clears the recorded events before each
 * lookup, so that a row sees only its own.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/app/ActionType.h"
#include "game/app/VectorSafeElement.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

class UiTextsTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Device::instance().setLanguageOverride("en");
        writeResource("localization/en.json", R"({
            "GAME_MENU_SOUND_ON_ACTION": "Sound on",
            "GAME_MENU_PRIVACY_POLICY": "Privacy policy page",
            "GAME_GET_HINT_FOR_RUBY": "1 hint for %d %s",
            "RUBY_ONE": "ruby", "RUBY_MANY": "rubies", "RUBY_OTHER": "rubies"})");
        // Here the plural forms differ: 2 takes RUBY_OTHER and 10 takes RUBY_MANY, while in
        // English both give the same word.
        writeResource("localization/ru.json", R"({
            "GAME_MENU_SOUND_ON_ACTION": "Звук вкл",
            "GAME_GET_HINT_FOR_RUBY": "Подсказка за %d %s",
            "RUBY_ONE": "рубин", "RUBY_MANY": "рубинов", "RUBY_OTHER": "рубина"})");
    }
    void TearDown() override {
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }
};

TEST_F(UiTextsTest, ActionNamesFollowTheInterfaceLanguage) {
    EXPECT_EQ(actionTypeName(ActionType::soundOn), "Sound on");
    // The spaces of the stored text come back as line breaks, one word to a line.
    EXPECT_EQ(actionTypeName(ActionType::privacyPolicy), "Privacy\npolicy\npage");
    EXPECT_EQ(actionTypeName(ActionType::anyLetterHintForRuby), "1 hint for 2 rubies");
    EXPECT_EQ(actionTypeName(ActionType::wordHintForRuby), "1 hint for 5 rubies");
    EXPECT_EQ(actionTypeName(ActionType::refreshLettersHintForRuby), "1 hint for 10 rubies");
    // A number without a text gives the same placeholder as none.
    EXPECT_EQ(actionTypeName(static_cast<ActionType>(21)), "EMPTY_NAME");
    EXPECT_EQ(actionTypeName(ActionType::none), "EMPTY_NAME");

    LanguageManager::getInstance()->setLanguage(Language::ru, LanguagePart::app);
    EXPECT_EQ(actionTypeName(ActionType::soundOn), "Звук вкл");
    EXPECT_EQ(actionTypeName(ActionType::anyLetterHintForRuby), "Подсказка за 2 рубина");
    EXPECT_EQ(actionTypeName(ActionType::refreshLettersHintForRuby), "Подсказка за 10 рубинов");
}

TEST_F(UiTextsTest, SafeElementClampsAndReportsBadIndexes) {
    const std::vector<float> list = {1, 2, 3};
    // The columns are index, value returned and event action. Index -1 falls back to the first
    // element and reports "less"; 3 and 40 fall back to the last and report "more"; a good index
    // reports nothing.
    const std::vector<std::tuple<int, float, std::string>> cases = {
        {-1, 1, "less"}, {0, 1, ""}, {1, 2, ""}, {2, 3, ""}, {3, 3, "more"}, {40, 3, "more"}};
    for (const auto& [index, value, action] : cases) {
        engine::AnalyticsPlugin::instance().clearRecords();
        EXPECT_FLOAT_EQ(vectorSafeElement(list, index), value) << index;
        const auto sent = events();
        if (action.empty()) {
            EXPECT_TRUE(sent.empty()) << index;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << index;
        EXPECT_EQ(sent[0].category, "VectorSafeElement");
        EXPECT_EQ(sent[0].action, action);
        EXPECT_EQ(sent[0].label, std::to_string(index));
        EXPECT_EQ(sent[0].value, 0);
    }
    engine::AnalyticsPlugin::instance().clearRecords();
    // An empty list has no element to fall back to, so the result is 0 and even index 0 is
    // reported.
    EXPECT_FLOAT_EQ(vectorSafeElement({}, 0), 0);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].action, "empty");
}

}  // namespace
