/*
 * Runs the word limit through a level: it counts down with each update(), reports when it is used
 * up, can be extended and gives a bonus for words left. The fixture records each reported value
 * and the value at which the limit was reached, so tests can check how often and in what order the
 * callbacks fire.
 */
#include <gtest/gtest.h>

#include "game/play/WordCountLimit.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

class WordCountLimitTest : public play_testing::PlayTest {
  protected:
    WordCountLimit* makeLimit() {
        WordCountLimit* limit = WordCountLimit::create();
        limit->changedCallback = [this](BaseLimit* changed) { values.push_back(changed->value()); };
        // Reads the last reported value, so the change must be reported before the limit is. An
        // entry of 0 in reachedAt proves that order.
        limit->reachedCallback = [this](BaseLimit*) { reachedAt.push_back(values.back()); };
        // Comes after the callbacks are set, so anything reported during configuration is recorded
        // too.
        limit->config();
        return limit;
    }
    std::vector<int> values;
    std::vector<int> reachedAt;
};

TEST_F(WordCountLimitTest, TwentyWordsReachedOnceOnTheTwentieth) {
    WordCountLimit* limit = makeLimit();
    EXPECT_EQ(limit->value(), 20);
    EXPECT_EQ(limit->gameResult, GameResult::wordCountLack);
    EXPECT_EQ(limit->iconTextureName(), TextureName::limitWordCount);
    EXPECT_TRUE(events().empty());
    for (int i = 0; i < 20; ++i)
        limit->update();
    EXPECT_EQ(limit->value(), 0);
    EXPECT_EQ(reachedAt, std::vector<int>{0});
    EXPECT_EQ(limit->bonusScores(), 0);
    // A word beyond the limit does not report it again.
    limit->update();
    EXPECT_EQ(reachedAt.size(), 1u);
}

TEST_F(WordCountLimitTest, IncreaseGivesFiveWordsAndTheLimitIsReachedAgain) {
    WordCountLimit* limit = makeLimit();
    for (int i = 0; i < 20; ++i)
        limit->update();
    // Starts from 0 and gives 5 words. It also rearms the report, which is why the limit can be
    // reached a second time.
    limit->increase();
    EXPECT_EQ(limit->value(), 5);
    EXPECT_EQ(values.back(), 5);
    for (int i = 0; i < 5; ++i)
        limit->update();
    EXPECT_EQ(reachedAt.size(), 2u);
}

TEST_F(WordCountLimitTest, AlmostLoseBelowSixAndBonusPerWordLeft) {
    WordCountLimit* limit = makeLimit();
    for (int i = 0; i < 13; ++i)
        limit->update();
    // 13 of 20 words are used, and the 7 left give 7 * 5 = 35. One more word leaves 6, which is
    // not yet close to losing; the next leaves 5, which is.
    EXPECT_EQ(limit->bonusScores(), 35);
    EXPECT_FALSE(limit->almostLose());
    limit->update();
    EXPECT_FALSE(limit->almostLose());
    limit->update();
    EXPECT_TRUE(limit->almostLose());
}

TEST_F(WordCountLimitTest, ExtraWordsBonusRoundsUpAndIsReported) {
    // 20 + 2.5 = 22.5, which is rounded up to 23 words.
    progress.bonuses[SetBonusType::EXTRA_WORDS] = 2.5f;
    WordCountLimit* limit = makeLimit();
    EXPECT_EQ(limit->count, 23);
    EXPECT_EQ(limit->value(), 23);
    const auto sent = events();
    // The event is sent while the limit is configured, before any word is counted.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].category, "EquipmentSet");
    EXPECT_EQ(sent[0].action, "use");
    EXPECT_EQ(sent[0].label, "extraMove");
}

}  // namespace
