/*
 * Checks how the language manager picks its two languages at first start, keeps them in the stored
 * settings and looks up interface texts. Each test runs against JSON files written into a test
 * resource directory and a device language forced by an override. The manager chooses and loads on
 * first use, so a test prepares the device language, settings and files it needs before it first
 * calls the manager. Later setLanguage calls store the choice and, for the app part, load another
 * text file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Device.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

// Fixture with two small text files. They differ on purpose: ru has a K_OTHER form, which en
// lacks, and en has a name for the app part.
class LanguageManagerTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Removes the locale variables so that the settings of the machine running the tests can't
        // take part in the choice of language.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            ::unsetenv(variable);
        setDeviceLanguage("en");
        writeResource(
            "localization/en.json",
            R"({"GAME_NAME":"Quillmoor","K_ONE":"one","K_MANY":"many","LANGUAGE_PART_APP":"Interface"})");
        writeResource("localization/ru.json",
                      R"({"GAME_NAME":"Квилмур","K_ONE":"одна","K_MANY":"много","K_OTHER":"несколько"})");
    }
    // The device object outlives the test, so the override is taken back before the next test
    // starts.
    void TearDown() override {
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }

    static void setDeviceLanguage(const char* code) { engine::Device::instance().setLanguageOverride(code); }

    // Reads the setting itself, not the manager's copy; -1 tells an unset value from Russian,
    // which is 0.
    static int stored(UserDefaultsItem item) {
        return UserDefaultsManager::getInstance()->getIntValue(item, -1);
    }
};

// German is a supported language but isn't chosen from the device, so both parts get English. The
// choice is stored as 1 for each part and reported, game part first.
TEST_F(LanguageManagerTest, FirstRunOnAGermanDeviceTakesEnglishForBothAndReportsThem) {
    setDeviceLanguage("de");
    LanguageManager* manager = LanguageManager::getInstance();
    EXPECT_EQ(manager->getLanguage(LanguagePart::game), Language::en);
    EXPECT_EQ(manager->getLanguage(LanguagePart::app), Language::en);
    EXPECT_EQ(stored(UserDefaultsItem::languageGame), 1);
    EXPECT_EQ(stored(UserDefaultsItem::languageApp), 1);
    const auto reported = events();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].category, "LanguageGame");
    EXPECT_EQ(reported[0].action, "en");
    EXPECT_EQ(reported[0].label, "");
    EXPECT_EQ(reported[1].category, "LanguageApp");
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Quillmoor");
}

TEST_F(LanguageManagerTest, FirstRunOnAUkrainianDeviceTakesRussian) {
    setDeviceLanguage("uk");
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::ru);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::ru);
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Квилмур");
}

// The two settings count as a pair. With 4 and 0 stored, fr and ru are taken and nothing is
// reported.
TEST_F(LanguageManagerTest, StoredSettingsAreKeptOnlyWhenBothExist) {
    auto* defaults = UserDefaultsManager::getInstance();
    defaults->setIntValue(UserDefaultsItem::languageGame, 4);
    defaults->setIntValue(UserDefaultsItem::languageApp, 0);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::fr);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::ru);
    EXPECT_TRUE(events().empty());

    relaunch();
    // Now just the app value is missing, as -1 counts as unset. The stored French for the game is
    // dropped as well, both parts follow the English device, and the game setting is overwritten
    // with 1.
    defaults->setIntValue(UserDefaultsItem::languageApp, -1);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::en);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::en);
    EXPECT_EQ(stored(UserDefaultsItem::languageGame), 1);
}

// The value 17 is handed back unchanged by getLanguage, while the text file is picked as for
// Russian. Code that uses the language as an index must therefore cope with values outside the
// table.
TEST_F(LanguageManagerTest, OutOfRangeStoredLanguageReadsRussianTexts) {
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::languageGame, 1);
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::languageApp, 17);
    EXPECT_EQ(static_cast<int>(LanguageManager::getInstance()->getLanguage(LanguagePart::app)), 17);
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Квилмур");
}

// The count selects a suffix for the key: in Russian 21 reads K_ONE, 22 K_OTHER and 11 K_MANY,
// while in English 21 reads K_MANY. The game language stays English throughout, which shows that
// it has no say here. A key without a text gives an empty string.
TEST_F(LanguageManagerTest, PluralLookupFollowsTheInterfaceLanguage) {
    LanguageManager* manager = LanguageManager::getInstance();
    manager->setLanguage(Language::ru, LanguagePart::app);
    manager->setLanguage(Language::en, LanguagePart::game);
    EXPECT_EQ(LanguageManager::getString("K", 21), "одна");
    EXPECT_EQ(LanguageManager::getString("K", 22), "несколько");
    EXPECT_EQ(LanguageManager::getString("K", 11), "много");
    manager->setLanguage(Language::en, LanguagePart::app);
    EXPECT_EQ(LanguageManager::getString("K", 21), "many");
    EXPECT_EQ(LanguageManager::getString("K", 1), "one");
    EXPECT_EQ(LanguageManager::getString("K", 2), "many");
    EXPECT_EQ(LanguageManager::getString("MISSING"), "");
    EXPECT_EQ(languagePartName(LanguagePart::app), "Interface");
    EXPECT_EQ(languagePartName(LanguagePart::game), "");
}

// The file has two values that aren't strings, the number and the list, so the event carries 2
// along with the language code. The other texts still load.
TEST_F(LanguageManagerTest, ValuesThatAreNoTextsAreSkippedAndCountedAtTheFirstLoadToo) {
    setDeviceLanguage("es");
    writeResource("localization/es.json",
                  R"({"GAME_NAME":"Quillmoor ES","COUNT":3,"LIST":["a"],"K_ONE":"uno"})");
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Quillmoor ES");
    EXPECT_EQ(LanguageManager::getString("K_ONE"), "uno");
    EXPECT_EQ(LanguageManager::getString("COUNT"), "");
    const auto reported = events();
    // First start reports its language choice too, so the error is searched for by category
    // instead of by position.
    const auto problem = std::find_if(reported.begin(), reported.end(),
                                      [](const auto& event) { return event.category == "Error"; });
    ASSERT_NE(problem, reported.end());
    EXPECT_EQ(problem->action, "localizationSkippedValues");
    EXPECT_EQ(problem->label, "es");
    EXPECT_EQ(problem->value, 2);
}

// Four ways for a file to be refused: an empty object, an array at the top, an object with no
// string value, and JSON without its closing brace. The English texts stay, yet the new language
// is stored each time, so setting and shown texts can differ.
TEST_F(LanguageManagerTest, RefusedFilesLeaveThePreviousTextsInPlace) {
    writeResource("localization/es.json", R"({})");
    writeResource("localization/pt.json", R"(["GAME_NAME"])");
    writeResource("localization/fr.json", R"({"GAME_NAME":{"text":"x"}})");
    writeResource("localization/de.json", R"({"GAME_NAME":"Quillmoor DE")");
    LanguageManager* manager = LanguageManager::getInstance();
    for (Language refused : {Language::es, Language::pt, Language::fr, Language::de}) {
        manager->setLanguage(refused, LanguagePart::app);
        EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Quillmoor") << languageCode(refused);
        EXPECT_EQ(stored(UserDefaultsItem::languageApp), static_cast<int>(refused));
    }
    // Setting de again, though it is already the current language, reads the file anew. Of the
    // repeated key the first value wins. K_ONE is now empty because a successful load replaces the
    // old texts instead of adding to them.
    writeResource("localization/de.json", R"({"GAME_NAME":"Quillmoor DE","GAME_NAME":"second"})");
    manager->setLanguage(Language::de, LanguagePart::app);
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "Quillmoor DE");
    EXPECT_EQ(LanguageManager::getString("K_ONE"), "");
}

// No pt.json was written, and at the first load there are no earlier texts to keep, so lookups
// answer with an empty string.
TEST_F(LanguageManagerTest, FirstLoadOfAMissingFileGivesEmptyTexts) {
    setDeviceLanguage("pt");
    EXPECT_EQ(LanguageManager::getString("GAME_NAME"), "");
}

// The letter is changed in place, and the rule comes from the game language, not from the
// interface one: French turns æ into two letters, German leaves é as it is.
TEST_F(LanguageManagerTest, FoldsLettersOfTheGameLanguage) {
    LanguageManager* manager = LanguageManager::getInstance();
    manager->setLanguage(Language::fr, LanguagePart::game);
    std::string letter = "æ";
    manager->replaceLetterIfNeeded(letter);
    EXPECT_EQ(letter, "ae");
    manager->setLanguage(Language::de, LanguagePart::game);
    letter = "é";
    manager->replaceLetterIfNeeded(letter);
    EXPECT_EQ(letter, "é");
}

}  // namespace
