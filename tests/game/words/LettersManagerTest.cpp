/*
 * Checks how the next letter for the board is drawn from an alphabet in rank order. A draw first
 * walks over the letters that are absent from the board and flips a coin for each; if none is
 * taken, it turns to the popular letters, in rounds that allow more and more copies. The manager
 * is a singleton holding the alphabet and the count of letters on the board, and getLetter adds
 * its own result to that count. Tests therefore reset the board between draws unless they want the
 * counts to build up.
 */
#include "game/words/LettersManager.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/platform/Random.h"
#include "engine/plugins/AnalyticsPlugin.h"

namespace {

using Letters = std::vector<std::string>;

// Builds distinct letters in rank order: a to z, then a' for index 26 and so on. They stay
// distinct up to 52.
Letters alphabet(size_t count) {
    Letters letters;
    for (size_t i = 0; i < count; ++i)
        letters.push_back(std::string(1, static_cast<char>('a' + i % 26)) + (i >= 26 ? "'" : ""));
    return letters;
}

class LettersManagerTest : public ::testing::Test {
  protected:
    // setLetters leaves the board counts alone, so reset() is needed to drop those of the previous
    // test. The fixed seed makes the random tests give the same result on every run.
    void SetUp() override {
        letters()->reset();
        letters()->setLetters(alphabet(6));
        engine::Random::seed(1234);
        engine::AnalyticsPlugin::instance().clearRecords();
    }
    static LettersManager* letters() { return LettersManager::getInstance(); }
};

// The share is rounded down: 33 letters give 13.2, so 13, and 2 letters give 0.8, so none. An
// alphabet of one or two letters thus has nothing to fall back on.
TEST_F(LettersManagerTest, PopularLettersAreTheFirstFortyPercent) {
    const std::pair<size_t, size_t> cases[] = {{33, 13}, {26, 10}, {5, 2}, {2, 0}, {0, 0}, {10, 4}, {1, 0}};
    for (auto [count, popular] : cases) {
        letters()->setLetters(alphabet(count));
        ASSERT_EQ(letters()->getPopularLetters().size(), popular) << count;
        EXPECT_TRUE(std::equal(letters()->getPopularLetters().begin(), letters()->getPopularLetters().end(),
                               alphabet(count).begin()));
    }
}

TEST_F(LettersManagerTest, EmptyBoardFavoursTheTopOfTheRankOrder) {
    std::map<std::string, int> drawn;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        // Empties the board before the draw, since the letter drawn last would otherwise be
        // skipped as present. The alphabet survives the reset.
        letters()->reset();
        ++drawn[letters()->getLetter()];
    }
    // The k-th letter comes with probability 2^-k (the walk's tail falls through to the popular rounds).
    EXPECT_NEAR(drawn["a"] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(drawn["b"] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(drawn["c"] / double(draws), 0.125, 0.015);
}

// Ties the draws to the exact use of the random engine: an extra flip or another order of letters
// would put the two sequences out of step.
TEST_F(LettersManagerTest, SeededDrawsFollowTheCoinFlipsOfTheSharedEngine) {
    // Replays the rank walk with the same coin: the first absent letter whose flip is 0.
    std::mt19937 coin(99);
    engine::Random::seed(99);
    Letters board;
    for (int draw = 0; draw < 5; ++draw) {
        std::string expected;
        for (const std::string& letter : alphabet(6)) {
            // Letters on the board are passed over without a flip, so the test must not use up a
            // coin value for them either.
            if (std::find(board.begin(), board.end(), letter) != board.end())
                continue;
            if (std::uniform_int_distribution<int>(0, 1)(coin) == 0) {
                expected = letter;
                break;
            }
        }
        // No absent letter was taken, so the manager would go on to its popular rounds, which
        // aren't replayed here. The test stops before asking for that letter, and board still
        // matches the manager's count.
        if (expected.empty())
            break;
        std::string letter = letters()->getLetter();
        EXPECT_EQ(letter, expected) << "draw " << draw;
        board.push_back(letter);
    }
    EXPECT_EQ(letters()->getBoardLetters(), board);
}

TEST_F(LettersManagerTest, AbsentLettersComeFirstAndEveryResultIsCounted) {
    // With 26 letters the walk passes over every absent one with odds of about 2^-24.
    letters()->setLetters(alphabet(26));
    for (int round = 0; round < 200; ++round) {
        letters()->reset();
        Letters seen;
        // The manager counts the letters it hands out, so the test calls no addedLetter, and the
        // second and third draws already avoid the earlier ones. At the third, 24 letters are
        // still absent.
        for (int i = 0; i < 3; ++i) {
            std::string letter = letters()->getLetter();
            EXPECT_EQ(std::count(seen.begin(), seen.end(), letter), 0) << letter;
            seen.push_back(letter);
        }
        EXPECT_EQ(letters()->getBoardLetters(), seen);
    }
}

TEST_F(LettersManagerTest, FullAlphabetGivesPopularLettersWithFewCopies) {
    letters()->setLetters(alphabet(10));  // popular: a b c d
    for (int round = 0; round < 500; ++round) {
        letters()->reset();
        // With the whole alphabet on the board the walk finds no absent letter, so the result has
        // to come from the four popular ones.
        for (const std::string& letter : alphabet(10))
            letters()->addedLetter(letter);
        // a has three copies: only a round with a limit above 3 can take it.
        letters()->addedLetter("a");
        letters()->addedLetter("a");
        letters()->addedLetter("b");
        std::string letter = letters()->getLetter();
        EXPECT_TRUE(letter == "a" || letter == "b" || letter == "c" || letter == "d") << letter;
    }
    std::map<std::string, int> drawn;
    for (int round = 0; round < 4000; ++round) {
        letters()->reset();
        for (const std::string& letter : alphabet(10))
            letters()->addedLetter(letter);
        // Here a has three copies while b, c and d have one each, so an early round can take those
        // three but not a.
        letters()->addedLetter("a");
        letters()->addedLetter("a");
        ++drawn[letters()->getLetter()];
    }
    // Round 2 offers b, c, d (a has three copies); a is only reachable from round 4 on.
    EXPECT_GT(drawn["b"], drawn["a"] * 4);
    EXPECT_GT(drawn["a"], 0);
}

// Of two copies of a one remains after the removal, and removing z, which was not on the board,
// changes nothing in the list.
TEST_F(LettersManagerTest, RemovingTakesOneCopyAndUnknownLettersAreOnlyCounted) {
    letters()->setLetters({"a", "b"});
    letters()->addedLetter("a");
    letters()->addedLetter("a");
    letters()->removedLetter("a");
    letters()->removedLetter("z");
    EXPECT_EQ(letters()->getBoardLetters(), Letters{"a"});
    for (int i = 0; i < 50; ++i) {
        letters()->reset();
        letters()->addedLetter("a");
        letters()->addedLetter("a");
        letters()->removedLetter("a");
        // The letter q isn't in the alphabet: it is counted but can't be drawn. That leaves b, or
        // an empty answer when the coin passes over b, as two letters have no popular ones.
        letters()->addedLetter("q");
        std::string letter = letters()->getLetter();
        EXPECT_TRUE(letter == "b" || letter == "") << letter;  // a still counts as present
    }
}

// Two ways to run out: no alphabet at all, and both letters already on the board. The empty answer
// isn't added to the board, and a single error record is made for the call.
TEST_F(LettersManagerTest, NoLetterToGiveAnswersEmptyAndReports) {
    struct Case {
        Letters alphabet;
        Letters board;
    } const cases[] = {
        {{}, {}}, {{"a", "b"}, {"a", "b"}},  // two letters have no popular ones to fall back on
    };
    for (const Case& c : cases) {
        engine::AnalyticsPlugin::instance().clearRecords();
        letters()->reset();
        letters()->setLetters(c.alphabet);
        for (const std::string& letter : c.board)
            letters()->addedLetter(letter);
        EXPECT_EQ(letters()->getLetter(), "");
        EXPECT_EQ(letters()->getBoardLetters(), c.board);
        const auto& records = engine::AnalyticsPlugin::instance().records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records.back().category, "ImpossibleError");
        EXPECT_EQ(records.back().action, "LettersManager::getLetter");
    }
}

// A new alphabet keeps the counts, so a and b still count as present. Of three letters one is
// popular (1.2 rounded down), which is now b. A draw takes the absent c or falls back on b.
TEST_F(LettersManagerTest, NewLettersKeepTheBoardCount) {
    letters()->addedLetter("a");
    letters()->addedLetter("b");
    letters()->setLetters({"b", "a", "c"});
    EXPECT_EQ(letters()->getBoardLetters(), (Letters{"a", "b"}));
    // a is counted and not popular (only b is), so it never comes out.
    for (int i = 0; i < 50; ++i) {
        std::string letter = letters()->getLetter();
        EXPECT_TRUE(letter == "c" || letter == "b") << letter;
        // Undoes the count made by getLetter, so all 50 draws start from the same board of one a
        // and one b.
        letters()->removedLetter(letter);
    }
}

}  // namespace
