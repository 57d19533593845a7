/*
 * Checks each language's JSON file against the key list in keys.txt and against its copy in the
 * build folder. The list is parsed once and shared, while the fixture loads the language file
 * afresh for each test and stops that test when the file cannot be used. Members stay in file
 * order with duplicates kept, so repeated keys can be found. The listed conversions and length
 * limits then decide what a text may hold. The French typography test stands apart and loads its
 * file itself.
 */
#include "KeyManifest.h"
#include "PrintfConversions.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qm_test {
namespace {

constexpr std::array kLanguages = {"ru", "en", "es", "pt", "fr", "de"};
constexpr std::array kPluralSuffixes = {"_ONE", "_MANY", "_OTHER"};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsed on the first call and kept until the program ends, so the pointers findKey returns into
// it stay valid.
const KeyManifest& manifest() {
    static const KeyManifest parsed = [] {
        const auto text = readFile(std::string(QM_LOCALIZATION_SOURCE_DIR) + "/keys.txt");
        // A missing list becomes an error entry with no keys, which the first KeyManifest test
        // reports.
        if (!text)
            return KeyManifest{{}, {"keys.txt is missing"}};
        return parseKeyManifest(*text);
    }();
    return parsed;
}

const ManifestKey* findKey(const std::string& key) {
    for (const auto& entry : manifest().keys) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// The members of one language file in file order, or why the file is not a flat object of strings.
struct LanguageTexts {
    std::vector<std::pair<std::string, std::string>> members;
    std::string error;
};

LanguageTexts loadLanguage(const std::string& code) {
    LanguageTexts result;
    const auto text = readFile(std::string(QM_LOCALIZATION_SOURCE_DIR) + "/" + code + ".json");
    if (!text) {
        result.error = "missing file";
        return result;
    }
    rapidjson::Document document;
    // The flag makes RapidJSON refuse invalid UTF-8, which it would otherwise let through.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text->c_str(), text->size());
    if (document.HasParseError()) {
        result.error = std::string("parse error at offset ") + std::to_string(document.GetErrorOffset()) +
                       ": " + rapidjson::GetParseError_En(document.GetParseError());
        return result;
    }
    if (!document.IsObject()) {
        result.error = "the root is not an object";
        return result;
    }
    // RapidJSON keeps repeated names as separate members, and the vector passes them on; the
    // duplicate check relies on this.
    for (const auto& member : std::as_const(document).GetObject()) {
        // The explicit length keeps whatever follows an embedded null character.
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        if (!member.value.IsString()) {
            result.error = name + " is not a string";
            return result;
        }
        result.members.emplace_back(name,
                                    std::string(member.value.GetString(), member.value.GetStringLength()));
    }
    return result;
}

class LocalizationFile : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        texts_ = loadLanguage(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can rely on
        // loaded texts.
        ASSERT_TRUE(texts_.error.empty()) << GetParam() << ".json: " << texts_.error;
    }
    LanguageTexts texts_;
};

TEST(KeyManifest, ListsEveryKeyOnceWithReadableConversions) {
    for (const auto& error : manifest().errors)
        ADD_FAILURE() << "keys.txt " << error;
    ASSERT_FALSE(manifest().keys.empty());
    std::set<std::string> seen;
    for (const auto& entry : manifest().keys) {
        EXPECT_TRUE(seen.insert(entry.key).second) << "listed twice: " << entry.key;
        for (const auto& conversion : entry.conversions) {
            // The listed word must parse to itself alone: "%d" passes, while "%d%s" gives two
            // conversions and "%%" gives none.
            const auto parsed = printfConversions(conversion);
            EXPECT_TRUE(parsed && parsed->size() == 1 && parsed->front() == conversion)
                << entry.key << ": " << conversion << " is not one conversion";
        }
    }
}

TEST(KeyManifest, CountedTextsHaveEveryPluralForm) {
    std::map<std::string, std::set<std::string>> formsByBase;
    for (const auto& entry : manifest().keys) {
        for (const std::string suffix : kPluralSuffixes) {
            // A key such as HINTS_ONE files _ONE under the base HINTS. One form is enough to
            // demand the other two.
            if (entry.key.size() > suffix.size() && entry.key.ends_with(suffix)) {
                formsByBase[entry.key.substr(0, entry.key.size() - suffix.size())].insert(suffix);
            }
        }
    }
    ASSERT_FALSE(formsByBase.empty());
    for (const auto& [base, forms] : formsByBase) {
        EXPECT_EQ(forms.size(), kPluralSuffixes.size()) << base << " lacks a plural form";
    }
}

TEST_P(LocalizationFile, HoldsExactlyTheListedKeysOnce) {
    std::set<std::string> names;
    for (const auto& [name, text] : texts_.members) {
        EXPECT_TRUE(names.insert(name).second) << GetParam() << ": duplicate key " << name;
        EXPECT_NE(findKey(name), nullptr) << GetParam() << ": key not in keys.txt: " << name;
    }
    // The loop above catches extra and repeated names; this one catches absent ones.
    for (const auto& entry : manifest().keys) {
        EXPECT_TRUE(names.contains(entry.key)) << GetParam() << ": missing key " << entry.key;
    }
}

TEST_P(LocalizationFile, EveryTextIsNonEmptyAndFitsItsRoom) {
    for (const auto& [name, text] : texts_.members) {
        EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos)
            << GetParam() << ": empty text for " << name;
        const auto* entry = findKey(name);
        // An unlisted key is passed over here, since HoldsExactlyTheListedKeysOnce reports it.
        if (entry && entry->maxLength) {
            // The limit counts characters, not bytes, so a Cyrillic text gets the same room as a
            // Latin one.
            EXPECT_LE(utf8Length(text), *entry->maxLength)
                << GetParam() << ": too long for its label: " << name << " = \"" << text << "\"";
        }
    }
}

TEST_P(LocalizationFile, FormatsHoldTheListedConversionsInOrder) {
    for (const auto& [name, text] : texts_.members) {
        const auto* entry = findKey(name);
        if (!entry)
            continue;
        if (entry->conversions.empty()) {
            // A key with no listed conversions may hold no % at all, not even "%%".
            EXPECT_EQ(text.find('%'), std::string::npos)
                << GetParam() << ": " << name << " is no format, yet has a %";
            continue;
        }
        const auto conversions = printfConversions(text);
        ASSERT_TRUE(conversions.has_value())
            << GetParam() << ": stray % in " << name << " = \"" << text << "\"";
        // Order matters because printf matches arguments by position: where %d %s is listed, a
        // translation with %s %d fails.
        EXPECT_EQ(*conversions, entry->conversions) << GetParam() << ": " << name << " = \"" << text << "\"";
    }
}

// The first level tip is GAME_TIP_ENTER_WORD, a space and GAME_RULE_MAIN_TEXT: both must end a sentence.
TEST_P(LocalizationFile, TextsJoinedAsSentencesEndOne) {
    for (const auto& [name, text] : texts_.members) {
        if (name != "GAME_TIP_ENTER_WORD" && name != "GAME_RULE_MAIN_TEXT")
            continue;
        // Calling back() below needs a non-empty text.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(std::string(".!?").find(text.back()), std::string::npos)
            << GetParam() << ": " << name << " = \"" << text << "\" ends no sentence";
    }
}

// French sets ! ? : ; and » apart from the word before and « from the word after with a no-break space,
// so that wrapping never leaves a mark alone at the start or the end of a line.
TEST(FrenchTexts, SetTheirMarksApartWithNoBreakSpaces) {
    const LanguageTexts texts = loadLanguage("fr");
    ASSERT_TRUE(texts.error.empty()) << texts.error;
    const std::string noBreakSpace = "\u00A0";
    for (const auto& [name, text] : texts.members) {
        // The index walks bytes. The marks « and » and the no-break space take two bytes each in
        // UTF-8, hence the lengths of 2 below.
        for (size_t i = 0; i < text.size(); ++i) {
            const bool closing =
                std::string("!?:;").find(text[i]) != std::string::npos || text.compare(i, 2, "»") == 0;
            // Only the first of several marks needs the space. In "Prêt ?!" with a no-break space
            // at bytes 5 and 6, the ? at byte 7 is checked and the ! at byte 8 is skipped because
            // a ? precedes it.
            if (closing && i > 0 && std::string("!?").find(text[i - 1]) == std::string::npos) {
                // Testing i >= 2 first keeps i - 2 from wrapping round, which would make compare
                // throw.
                EXPECT_TRUE(i >= 2 && text.compare(i - 2, 2, noBreakSpace) == 0)
                    << name << ": no no-break space before the mark at byte " << i << " of \"" << text
                    << "\"";
            }
            if (text.compare(i, 2, "«") == 0) {
                // After a match i + 2 is at most the text's length, so a « at the very end fails
                // the check instead of throwing.
                EXPECT_EQ(text.compare(i + 2, 2, noBreakSpace), 0)
                    << name << ": no no-break space after « at byte " << i << " of \"" << text << "\"";
            }
        }
    }
}

TEST_P(LocalizationFile, BuildCopiesTheFileUnchanged) {
    const std::string file = std::string(GetParam()) + ".json";
    const auto source = readFile(std::string(QM_LOCALIZATION_SOURCE_DIR) + "/" + file);
    const auto copy = readFile(std::string(QM_LOCALIZATION_BUILD_DIR) + "/" + file);
    ASSERT_TRUE(copy.has_value()) << "the build did not write " << file;
    // SetUp has already read the source file, so only the copy is tested for presence.
    EXPECT_EQ(*copy, *source) << file;
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizationFile, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The language code ends the test's name, so a failure shows ru or fr
                             // instead of an index.
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace qm_test
