#include <gtest/gtest.h>

#include <algorithm>

#include "game/words/DatabaseManager.h"
#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

using Words = std::vector<std::string>;

Words sorted(Words words) {
    std::sort(words.begin(), words.end());
    return words;
}

// Unsorted on purpose: the pool is sorted before it reaches canCreate. It builds kit, act, cat, tic,
// tack and attack (two a, two t), but nothing with o or s.
const Words board = {"t", "c", "a", "k", "t", "a", "i"};

struct CheckCase {
    const char* entered;
    const char* expected;
};

using CheckWordTest = DictionaryTest;

TEST_F(CheckWordTest, JokerMatchesOneLetterAndEverythingElseIsLiteral) {
    const CheckCase cases[] = {
        {"kit", "kit"},
        {"KIT", "kit"},  // ASCII letters match in any case
        {"k*t", "kit"},  // popular kit before kat and kot
        {"*ttack", "attack"},
        {"caf*", "café"},  // the joker stands for a two-byte letter
        {"caf", ""},
        {"o'clock", "o'clock"},
        {"100%", "100%"},
        {"back\\slash", "back\\slash"},
        {"a_b", ""},  // would match axb as a pattern
        {"ax%", ""},  // would match axb as a pattern
        {"a\\b", ""},
        {"%", ""},
        {"___", ""},
        {"k't' OR 1=1 --", ""},
        {"", ""},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(dictionary()->checkWord(c.entered), c.expected) << c.entered;
    EXPECT_EQ(dictionary()->checkAny("k*t"), "kit");
}

TEST_F(CheckWordTest, TaskFittingMatchWinsOverAnEarlierOne) {
    Words asked;
    dictionary()->setTaskFit([&asked](const std::string& word) {
        asked.push_back(word);
        return word == "kat" || word == "kot";
    });
    std::string found = dictionary()->checkWord("k*t");
    EXPECT_TRUE(found == "kat" || found == "kot") << found;
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "kit");                   // popular first, asked first
    EXPECT_EQ(dictionary()->checkWord("kit"), "kit");  // nothing fits: the first row
}

TEST_F(CheckWordTest, UnknownWordsFallBackToTheDownloadedList) {
    std::vector<std::pair<Language, std::string>> asked;
    dictionary()->setCloudWordsLookup([&asked](Language language, const std::string& word) {
        asked.emplace_back(language, word);
        return word == "zo*" ? std::string("zoo") : std::string();
    });
    EXPECT_EQ(dictionary()->checkWord("zo*"), "zoo");
    EXPECT_EQ(dictionary()->checkWord("qqq"), "");
    EXPECT_EQ(dictionary()->checkWord("k*t"), "kit");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, Language::en);
    EXPECT_EQ(asked[0].second, "zo*");  // as entered, joker kept
}

using RandomWordTest = DictionaryTest;

TEST_F(RandomWordTest, PopularWordOfTheLengthOrEmpty) {
    const Words popularOfThree = {"act", "cat", "kit", "tic"};
    for (int i = 0; i < 20; ++i) {
        std::string word = dictionary()->getRandomPopularWord(3);
        EXPECT_NE(std::find(popularOfThree.begin(), popularOfThree.end(), word), popularOfThree.end())
            << word;
    }
    EXPECT_EQ(dictionary()->getRandomPopularWord(6), "attack");
    EXPECT_EQ(dictionary()->getRandomPopularWord(9), "");
    EXPECT_EQ(dictionary()->getRandomPopularWord(0), "");
}

using HintQueryTest = DictionaryTest;

TEST_F(HintQueryTest, EveryShapeReturnsPopularWordsBuildableFromTheBoard) {
    EXPECT_EQ(sorted(dictionary()->wordsMinLength(4, board)), (Words{"attack", "tack"}));
    EXPECT_EQ(sorted(dictionary()->wordsMinLength(0, board)),
              (Words{"act", "attack", "cat", "kit", "tack", "tic"}));
    EXPECT_EQ(sorted(dictionary()->wordsLength(3, board)), (Words{"act", "cat", "kit", "tic"}));
    EXPECT_EQ(dictionary()->wordsLength(5, board), Words{});
    // k outranks i: words with a k.
    EXPECT_EQ(sorted(dictionary()->wordsContainLetter({"i", "k"}, board)), (Words{"attack", "kit", "tack"}));
    // t outranks c: words beginning with t.
    EXPECT_EQ(sorted(dictionary()->wordsFirstLetter({"c", "t"}, board)), (Words{"tack", "tic"}));
    EXPECT_EQ(sorted(dictionary()->wordsFirstLetter({"c"}, board)), (Words{"cat"}));
    // An unranked letter list finds no letter, and the pattern then matches every word.
    EXPECT_EQ(dictionary()->wordsContainLetter({"q", "w"}, board).size(), 6u);
    EXPECT_EQ(dictionary()->wordsMinLength(3, {}), Words{});
}

TEST_F(HintQueryTest, LettersAreLiteralInPatterns) {
    const Words anything = {"%", "_", "a", "b", "c", "k", "t", "\\"};
    EXPECT_EQ(dictionary()->wordsContainLetter({"%"}, anything), Words{});
    EXPECT_EQ(dictionary()->wordsFirstLetter({"_"}, anything), Words{});
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"%", "_"}, 2, anything), Words{});
    EXPECT_EQ(dictionary()->wordsLength(3, {"a", "c", "t", "'", "|", "%"}).size(), 2u);  // act, cat
}

TEST_F(HintQueryTest, MostPopularLetterFollowsTheRankOrder) {
    struct Case {
        Words letters;
        const char* expected;
    } const cases[] = {
        {{"k", "t", "i"}, "t"}, {{"i", "k"}, "k"}, {{"q"}, "q"},
        {{"q", "w"}, ""},       {{}, ""},          {{"q", "é"}, "é"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionary()->findTheMostPopularLetter(c.letters), c.expected);
}

TEST(LetterVariants, FirstLettersOfEveryPermutation) {
    using Variants = std::vector<Words>;
    EXPECT_EQ(DatabaseManager::getAllVariants({"a", "b", "c"}, 2),
              (Variants{{"a", "b"}, {"a", "c"}, {"b", "a"}, {"b", "c"}, {"c", "a"}, {"c", "b"}}));
    EXPECT_EQ(DatabaseManager::getAllVariants({"a", "a"}, 1), (Variants{{"a"}, {"a"}}));  // duplicates kept
    EXPECT_EQ(DatabaseManager::getAllVariants({"a", "b"}, 0), (Variants{{}, {}}));
    EXPECT_EQ(DatabaseManager::getAllVariants({}, 0), (Variants{{}}));
    EXPECT_EQ(DatabaseManager::getAllVariants({"a"}, 2), Variants{});  // too few letters: nothing
    EXPECT_EQ(DatabaseManager::getAllVariants({"b", "a", "c"}, 3).size(), 6u);
}

using MultiLetterTest = DictionaryTest;

TEST_F(MultiLetterTest, VariantsAreOrderedByRankThenLetters) {
    using Variants = std::vector<Words>;
    struct Case {
        Words groups;
        int count;
        Variants expected;
    } const cases[] = {
        // ranks: a 0, t 1, c 2, k 3, i 4
        {{"c", "a", "|", "t"}, 1, {{"a"}, {"t"}, {"c"}}},
        {{"c", "a", "|", "t"}, 2, {{"a", "c"}, {"c", "a"}}},
        {{"k", "a", "t"}, 2, {{"a", "t"}, {"t", "a"}, {"a", "k"}, {"k", "a"}, {"k", "t"}, {"t", "k"}}},
        // q is unranked and counts -1
        {{"q", "a", "|", "t"}, 1, {{"q"}, {"a"}, {"t"}}},
        // ties broken element by element; duplicates removed
        {{"a", "a", "|", "a"}, 1, {{"a"}}},
        {{"i", "|", "k", "|", "t", "c"}, 1, {{"t"}, {"c"}, {"k"}, {"i"}}},
        {{"a", "b"}, 0, {{}}},
        {{}, 0, {{}}},
        {{}, 1, {}},
        {{"a", "|", "|", "t"}, 1, {{"a"}, {"t"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionary()->multiLetterVariants(c.groups, c.count), c.expected)
            << stringsJoin(c.groups, " ") << " k=" << c.count;
}

TEST_F(MultiLetterTest, AtMostOneWordWithTheLettersInOrder) {
    // k before i: only kit; i before k: none on this board.
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"k", "i"}, 2, board), Words{"kit"});
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"o", "|", "s"}, 1, board), Words{});
    std::string any = dictionary()->wordsContainMultiLetters({"a", "t", "|", "c"}, 1, board).at(0);
    EXPECT_NE(any, "");
    // k = 0 leaves one empty variant that matches any buildable word.
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"a", "|", "c"}, 0, board).size(), 1u);
    // A group shorter than k yields nothing; no group left gives no query.
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"k"}, 2, board), Words{});
    EXPECT_EQ(dictionary()->wordsContainMultiLetters({"t", "a", "c", "k"}, 4, board), Words{"tack"});
}

using LetterLookupTest = DictionaryTest;

TEST_F(LetterLookupTest, RanksFrequenciesAndFirstLetters) {
    EXPECT_EQ(dictionary()->maxLetterRank(), 11);
    EXPECT_EQ(dictionary()->maxLetterRankAsFirst(), 10);
    struct Case {
        const char* letter;
        float freq;
        bool canBeFirst;
    } const cases[] = {
        {"a", 0.125f, true},
        {"x", 0.01f, false},
        {"é", 0.005f, true},
        // not in the table as it is: no row reads 0, and no tile shows it to begin a word
        {"A", 0.125f, false},
        {"q", 0.0f, false},
        {"%", 0.0f, false},
        {"_", 0.0f, false},
        {"", 0.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(dictionary()->freqForLettter(c.letter), c.freq) << c.letter;
        EXPECT_EQ(dictionary()->letterCanBeFirst(c.letter), c.canBeFirst) << c.letter;
    }
    EXPECT_EQ(dictionary()->letterForRankAsFirst(1), "t");
    EXPECT_EQ(dictionary()->letterForRankAsFirst(8), "é");
    EXPECT_EQ(dictionary()->letterForRankAsFirst(99), "x");
    EXPECT_EQ(dictionary()->letterForRankAsFirst(50), "");
}

TEST_F(LetterLookupTest, EmptyLetterTableReadsZero) {
    writeWordDatabase(assetPath("de"), fixtureWords(), {});
    LanguageManager::getInstance()->setLanguage(Language::de, LanguagePart::game);
    dictionary()->setupLanguage();
    ASSERT_TRUE(dictionary()->isOpen());
    EXPECT_EQ(dictionary()->maxLetterRank(), 0);
    EXPECT_EQ(dictionary()->maxLetterRankAsFirst(), 0);
    EXPECT_EQ(dictionary()->letterForRankAsFirst(1), "");
    EXPECT_EQ(dictionary()->getRankedLetters(), Words{});
}

using WalkerFilterTest = DictionaryTest;

TEST_F(WalkerFilterTest, OffKeepsTheDatabaseOrderOnShufflesToShortUnenteredWords) {
    Words dbOrder = dictionary()->wordsMinLength(0, board);
    EXPECT_EQ(dbOrder, dictionary()->wordsMinLength(0, board));

    auto turnedOn = [] { return true; };
    dictionary()->setWalkerSource(turnedOn, [] { return Words{"kit", "cat"}; });
    EXPECT_EQ(sorted(dictionary()->wordsMinLength(0, board)), (Words{"act", "tack", "tic"}));
    // Nothing short and new: all rows stay, shuffled.
    EXPECT_EQ(sorted(dictionary()->wordsMinLength(6, board)), Words{"attack"});
    dictionary()->setWalkerSource(turnedOn, [] { return Words{"act", "cat", "kit", "tic", "tack"}; });
    EXPECT_EQ(sorted(dictionary()->wordsMinLength(0, board)), sorted(dbOrder));
    // The rank order stays as the table gives it.
    dictionary()->setupLanguage();
    EXPECT_EQ(dictionary()->getRankedLetters(),
              (Words{"a", "t", "c", "k", "i", "o", "s", "x", "é", "b", "l"}));
}

}  // namespace
}  // namespace words_testing
