/*
 * Checks the small level rules as free functions, with no scene or board: the first-try record,
 * word bonus, ruby reward, joined result texts, the task letter queue and the word-error panel
 * states. Most of them are pure input and output, but the first-try record lives in the user
 * defaults and is read back after each step, so the order of calls inside those tests matters. The
 * queue test draws on the seeded random generator, and the panel texts come from a localization
 * file that the fixture writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "game/app/UserDefaultsManager.h"
#include "game/play/LevelFirstTry.h"
#include "game/play/LevelRewards.h"
#include "game/play/TaskLetterQueue.h"
#include "game/play/WordErrorState.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

class LevelRulesTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Device::instance().setLanguageOverride("en");
        // The error-state test expects these exact strings, so a text changed here has to change
        // there too.
        writeResource("localization/en.json", R"({
            "GAME_ERROR_EMPTY_WORD": "Empty word", "GAME_ERROR_SHORT_WORD": "Too short",
            "GAME_ERROR_WRONG_WORD": "Unknown word", "GAME_ERROR_WRONG_WORD_INFO": "Offer it?",
            "GAME_ADD_WORD_RESULT": "Thanks!"
        })");
    }
    void TearDown() override {
        // The device instance is shared by the whole process, so an override left in place would
        // carry over into later tests.
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }

    // The fallback of -1 makes a missing record readable as -1, which is how a cleared record is
    // recognised.
    static int record() {
        return UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::levelFirstTime, -1);
    }
};

TEST_F(LevelRulesTest, FirstTryRecordAcrossAttempts) {
    // First attempt at level 12.
    EXPECT_TRUE(updateLevelFirstTry(true, 12));
    EXPECT_EQ(record(), 12);
    // Lost, then tried again: no first try any more, and a third attempt leaves -100.
    EXPECT_FALSE(updateLevelFirstTry(true, 12));
    EXPECT_EQ(record(), -100);
    EXPECT_FALSE(updateLevelFirstTry(true, 12));
    EXPECT_EQ(record(), -100);
    // The level-completed alert clears it; the next level starts afresh.
    EXPECT_FALSE(updateLevelFirstTry(false, 12));
    EXPECT_EQ(record(), -1);
    // Level 13 depends on the reset just above: the next test shows that a leftover 12 makes
    // another level report false.
    EXPECT_TRUE(updateLevelFirstTry(true, 13));
}

TEST_F(LevelRulesTest, FirstTryRecordOfAnotherLevelIsLeftAlone) {
    // A cloud copy moved the player to level 20 while level 12 was pending.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::levelFirstTime, 12);
    // The pending 12 is neither replaced by 20 nor turned into -100.
    EXPECT_FALSE(updateLevelFirstTry(true, 20));
    EXPECT_EQ(record(), 12);
    relaunch();
    EXPECT_EQ(record(), 12) << "the record is stored at once";
}

TEST_F(LevelRulesTest, WordBonusCountsFourPointsPerLetter) {
    // 3 + 4 + 5 letters make 12, times four is 48.
    EXPECT_EQ(enteredWordsBonus({"cat", "tree", "house"}), 48);
    // Three Cyrillic letters take six bytes in UTF-8, so counting bytes would give 24.
    EXPECT_EQ(enteredWordsBonus({"дом"}), 12) << "letters, not bytes";
    EXPECT_EQ(enteredWordsBonus({}), 0);
}

TEST_F(LevelRulesTest, RubyRewardWithSetBonuses) {
    struct Case {
        bool firstTry;
        float firstTryBonus;
        float perLevelBonus;
        int rubies;
    };
    // Fractions round up: 1 + 1.5 gives 3, 1 + 1.5 + 2 gives 5, and 0.2 alone gives 1. The
    // first-try bonus is ignored without a first try, and a negative one doesn't eat into the base
    // ruby.
    for (const Case& c :
         {Case{true, 0, 0, 1}, Case{false, 0, 0, 0}, Case{true, 1.5f, 0, 3}, Case{true, 1.5f, 2, 5},
          Case{false, 1.5f, 2, 2}, Case{false, 0, 0.2f, 1}, Case{true, -1, 0, 1}}) {
        EXPECT_EQ(levelRubyReward(c.firstTry, c.firstTryBonus, c.perLevelBonus), c.rubies)
            << c.firstTry << " " << c.firstTryBonus << " " << c.perLevelBonus;
    }
}

TEST_F(LevelRulesTest, ResultDescriptionsJoin) {
    EXPECT_EQ(joinGameResultDescriptions({"No words left", "The bomb went off"}),
              "No words left\nThe bomb went off");
    // An empty description is skipped together with its separator, so no blank line leads the
    // text.
    EXPECT_EQ(joinGameResultDescriptions({"", "Covered"}), "Covered");
    EXPECT_EQ(joinGameResultDescriptions({}), "");
}

TEST_F(LevelRulesTest, TaskLetterGoesNearTheFront) {
    engine::Random::seed(3);
    std::deque<std::string> empty;
    EXPECT_TRUE(queueTaskLetter(empty, "q"));
    EXPECT_EQ(empty, std::deque<std::string>({"q"}))
        << "an empty queue hands the letter to the very next tile";

    // The new position is random, so repeated runs check the bound rather than one spot. The
    // letter starts at index 7 and must land at index 3 or lower, while the unchanged size shows
    // that its old entry was removed.
    for (int run = 0; run < 20; ++run) {
        std::deque<std::string> queue = {"a", "b", "c", "d", "e", "f", "g", "q"};
        EXPECT_FALSE(queueTaskLetter(queue, "q")) << "a letter already queued is moved, not counted again";
        const auto position = std::find(queue.begin(), queue.end(), "q") - queue.begin();
        EXPECT_LE(position, 3);
        EXPECT_EQ(queue.size(), 8u);
    }
    std::deque<std::string> near = {"a", "b", "c", "d", "e", "q", "g"};
    EXPECT_FALSE(queueTaskLetter(near, "q"));
    EXPECT_EQ(near[5], "q") << "within the first six entries it stays";
    std::deque<std::string> shortQueue = {"a"};
    EXPECT_TRUE(queueTaskLetter(shortQueue, "q"));
    EXPECT_EQ(shortQueue.size(), 2u);
}

TEST_F(LevelRulesTest, WordErrorStates) {
    struct Case {
        WordErrorState state;
        const char* text;
        const char* info;
        bool addButton;
    };
    // The two wrong-word states differ only in the add button. The cast value 9 covers the
    // fallback: the wrong-word text without its info or button.
    for (const Case& c : {Case{WordErrorState::emptyWord, "Empty word", "", false},
                          Case{WordErrorState::shortWord, "Too short", "", false},
                          Case{WordErrorState::wrongWord, "Unknown word", "Offer it?", false},
                          Case{WordErrorState::wrongWordAddOffered, "Unknown word", "Offer it?", true},
                          Case{WordErrorState::wordSent, "Thanks!", "", false},
                          Case{static_cast<WordErrorState>(9), "Unknown word", "", false}}) {
        EXPECT_EQ(wordErrorStateText(c.state), c.text);
        EXPECT_EQ(wordErrorStateInfo(c.state), c.info);
        EXPECT_EQ(wordErrorStateShowAddButton(c.state), c.addButton);
    }
}

}  // namespace
