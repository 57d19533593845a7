/*
 * Checks a queue that holds one phrase per owner address. Setting again for the same owner
 * replaces the phrase, and removing affects that owner alone. The queue is reached through static
 * calls, so phrases would carry over between tests if the fixture did not empty it first.
 */
#include <gtest/gtest.h>

#include "game/home/CharacterPhraseQueue.h"

namespace {

class CharacterPhraseQueueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taking also removes, so the loop ends once the empty queue returns nullopt.
        while (CharacterPhraseQueue::takePhrase()) {
        }
    }
    int owners_[2] = {};
};

TEST_F(CharacterPhraseQueueTest, OneTextPerOwnerTakenBySmallestOwnerFirst) {
    // Elements of one array have ascending addresses. The higher owner is set first, so insertion
    // order would give the wrong result.
    const void* low = &owners_[0];
    const void* high = &owners_[1];
    const CharacterPhrase second{"SECOND", "second"};
    const CharacterPhrase greeting{"HELLO", "hello, Ann!"};
    CharacterPhraseQueue::setPhrase(high, second);
    CharacterPhraseQueue::setPhrase(low, {"HELLO", "hello"});
    CharacterPhraseQueue::setPhrase(low, greeting);
    EXPECT_EQ(CharacterPhraseQueue::phrases().size(), 2u);

    EXPECT_EQ(CharacterPhraseQueue::takePhrase(), greeting);
    EXPECT_EQ(CharacterPhraseQueue::takePhrase(), second);
    EXPECT_EQ(CharacterPhraseQueue::takePhrase(), std::nullopt);
}

TEST_F(CharacterPhraseQueueTest, RemovingWithdrawsOnlyThatOwnersText) {
    CharacterPhraseQueue::setPhrase(&owners_[0], {"A", "a"});
    CharacterPhraseQueue::removePhrase(&owners_[1]);
    EXPECT_EQ(CharacterPhraseQueue::phrases().size(), 1u);
    CharacterPhraseQueue::removePhrase(&owners_[0]);
    EXPECT_TRUE(CharacterPhraseQueue::phrases().empty());
    EXPECT_EQ(CharacterPhraseQueue::takePhrase(), std::nullopt);
}

}  // namespace
