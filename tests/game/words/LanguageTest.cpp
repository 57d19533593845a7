/*
 * Checks the free functions behind the language settings: codes and file names, plural forms, the
 * mapping from device languages, and the folding of accented letters. They work on their arguments
 * alone, so there is no fixture and the tests can run in any order. The cases are mostly tables,
 * and several include a number outside the enum to fix what callers get for a damaged setting.
 */
#include <gtest/gtest.h>

#include "game/words/Language.h"

namespace {

// The position in codes must equal the numeric value of the language, since stored settings hold
// that number. Values below and above the range, here -1, 6 and 100, answer as Russian, value 0.
TEST(LanguageTest, TablesAnswerOutOfRangeValuesAsRussian) {
    const std::vector<std::string> codes = {"ru", "en", "es", "pt", "fr", "de"};
    const std::vector<Language> all = languageAllValues(LanguagePart::app);
    ASSERT_EQ(all.size(), codes.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(all[i]), i);
        EXPECT_EQ(languageCode(all[i]), codes[i]);
        EXPECT_EQ(languageLocalizationFileName(all[i]), codes[i] + ".json");
        EXPECT_EQ(languageDataBaseFileName(all[i]), codes[i] + ".db");
        EXPECT_EQ(languageLocalWordsFileName(all[i]), codes[i] + "_words.txt");
    }
    EXPECT_EQ(languageAllValues(LanguagePart::game), all);
    EXPECT_EQ(languageName(Language::pt), "Português");
    EXPECT_EQ(languageName(Language::ru), "Русский");
    for (int outside : {-1, 6, 100}) {
        EXPECT_EQ(languageCode(static_cast<Language>(outside)), "ru");
        EXPECT_EQ(languageName(static_cast<Language>(outside)), "Русский");
    }
}

TEST(LanguageTest, NoWordListAddressUnlessTheBuildSetsOne) {
    EXPECT_EQ(languageCloudWordsFileId(Language::en), "");
}

// One count with its expected form in Russian and in the other five languages, which share a
// single column.
struct PluralCase {
    int count;
    CountLocalization russian;
    CountLocalization other;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter. Without it a
// failure would print the raw bytes of the struct.
void PrintTo(const PluralCase& each, std::ostream* out) {
    *out << each.count;
}

class PluralTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralTest, FormByLanguageAndCount) {
    EXPECT_EQ(countLocalizationLangAndCount(Language::ru, GetParam().count), GetParam().russian);
    for (Language language : {Language::en, Language::es, Language::pt, Language::fr, Language::de}) {
        EXPECT_EQ(countLocalizationLangAndCount(language, GetParam().count), GetParam().other);
    }
    // A language outside the enum follows the Russian column, in line with the name and code
    // tables.
    EXPECT_EQ(countLocalizationLangAndCount(static_cast<Language>(9), GetParam().count), GetParam().russian);
}

constexpr auto ONE = CountLocalization::ONE;
constexpr auto MANY = CountLocalization::MANY;
constexpr auto OTHER = CountLocalization::OTHER;

// In Russian the last digit decides, except for 11 to 14: 21 and 101 give ONE, 22 and 104 OTHER,
// but 11, 12, 111 and 112 give MANY. In the other languages just 1 gives ONE, and 0 gives MANY, in
// French too. Negative counts give MANY everywhere, so -1 isn't treated like 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, PluralTest,
    ::testing::Values(PluralCase{0, MANY, MANY}, PluralCase{1, ONE, ONE}, PluralCase{2, OTHER, MANY},
                      PluralCase{4, OTHER, MANY}, PluralCase{5, MANY, MANY}, PluralCase{11, MANY, MANY},
                      PluralCase{12, MANY, MANY}, PluralCase{14, MANY, MANY}, PluralCase{20, MANY, MANY},
                      PluralCase{21, ONE, MANY}, PluralCase{22, OTHER, MANY}, PluralCase{25, MANY, MANY},
                      PluralCase{101, ONE, MANY}, PluralCase{104, OTHER, MANY}, PluralCase{111, MANY, MANY},
                      PluralCase{112, MANY, MANY}, PluralCase{-1, MANY, MANY}, PluralCase{-2, MANY, MANY}));

// An unknown form falls back to the ONE suffix, so a key can still be built from it.
TEST(LanguageTest, PluralSuffixes) {
    EXPECT_EQ(countLocalizationKeySuffix(ONE), "ONE");
    EXPECT_EQ(countLocalizationKeySuffix(MANY), "MANY");
    EXPECT_EQ(countLocalizationKeySuffix(OTHER), "OTHER");
    EXPECT_EQ(countLocalizationKeySuffix(static_cast<CountLocalization>(7)), "ONE");
}

// Several device languages share one result: Ukrainian and Belarusian lead to Russian, and those
// without a mapping to English. German is among the latter although Language::de exists.
TEST(LanguageTest, DeviceLanguageMapping) {
    using engine::LanguageType;
    const std::vector<std::pair<LanguageType, Language>> cases = {
        {LanguageType::French, Language::fr},     {LanguageType::Spanish, Language::es},
        {LanguageType::Russian, Language::ru},    {LanguageType::Ukrainian, Language::ru},
        {LanguageType::Belarusian, Language::ru}, {LanguageType::Portuguese, Language::pt},
        {LanguageType::German, Language::en},     {LanguageType::English, Language::en},
        {LanguageType::Italian, Language::en},    {LanguageType::Other, Language::en},
    };
    for (const auto& [device, language] : cases) {
        EXPECT_EQ(languageForDeviceLanguage(device), language) << static_cast<int>(device);
    }
}

// A row whose folded text equals its letter states that the language leaves the letter alone.
struct FoldCase {
    Language language;
    std::string letter;
    std::string folded;
};

// Folding depends on the language: ç becomes c in Portuguese but stays in Spanish, and é stays in
// German. It matches one whole lower-case letter, so É and éé are unchanged. The result may be
// longer than the input, as with œ to oe.
TEST(LanguageTest, AccentFolding) {
    const std::vector<FoldCase> cases = {
        {Language::fr, "é", "e"},  {Language::es, "é", "e"},   {Language::de, "é", "é"},
        {Language::fr, "æ", "ae"}, {Language::pt, "æ", "æ"},   {Language::fr, "œ", "oe"},
        {Language::fr, "ÿ", "y"},  {Language::es, "ü", "u"},   {Language::es, "ñ", "ñ"},
        {Language::pt, "ã", "a"},  {Language::pt, "ç", "c"},   {Language::es, "ç", "ç"},
        {Language::fr, "É", "É"},  {Language::fr, "éé", "éé"}, {Language::ru, "ё", "ё"},
        {Language::en, "é", "é"},  {Language::de, "ü", "ü"},   {static_cast<Language>(8), "é", "é"},
    };
    for (const FoldCase& each : cases) {
        // Works on a copy because the function writes into its argument, and the message below
        // needs the original letter.
        std::string letter = each.letter;
        languageReplaceLetterIfNeeded(each.language, letter);
        EXPECT_EQ(letter, each.folded) << languageCode(each.language) << " " << each.letter;
    }
}

}  // namespace
