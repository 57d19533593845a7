#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

using ConcurrentQueriesTest = DictionaryTest;

// Hint workers query while the main thread switches language back and forth: every answer comes whole
// from one of the two databases, and nothing is used after it was closed.
TEST_F(ConcurrentQueriesTest, LanguageSwitchWaitsForRunningQueries) {
    writeWordDatabase(assetPath("de"), {{"tat", 1}, {"takt", 1}}, fixtureLetters());
    const std::vector<std::string> board = {"t", "a", "k", "t", "c", "i", "a"};
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> answered{0};
    auto worker = [&] {
        while (!stop) {
            std::vector<std::string> words = dictionary()->wordsMinLength(3, board);
            std::sort(words.begin(), words.end());
            bool english = words == std::vector<std::string>{"act", "attack", "cat", "kit", "tack", "tic"};
            bool german = words == std::vector<std::string>{"takt", "tat"};
            if (!english && !german)
                ++wrong;
            dictionary()->wordsContainMultiLetters({"t", "a", "|", "k"}, 1, board);
            ++answered;
        }
    };
    std::thread first(worker);
    std::thread second(worker);
    for (int i = 0; i < 60; ++i) {
        LanguageManager::getInstance()->setLanguage(i % 2 ? Language::en : Language::de, LanguagePart::game);
        dictionary()->setupLanguage();
        EXPECT_TRUE(dictionary()->isOpen());
    }
    while (answered < 20) {
        std::this_thread::yield();
    }
    stop = true;
    first.join();
    second.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace words_testing
