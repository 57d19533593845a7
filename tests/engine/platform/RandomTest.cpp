/*
 * Checks the random generator's repeatability, its integer range and the engines it makes for
 * workers. The generator's state is shared by the whole process, so each test seeds it before
 * drawing and does not depend on the tests that ran earlier.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<int> draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random::uniformInt(0, 1000));
    return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random::seed(42);
    auto first = draw(20);
    Random::seed(42);
    EXPECT_EQ(draw(20), first);
    Random::seed(43);
    EXPECT_NE(draw(20), first);
}

TEST(RandomTest, UniformIntStaysInItsClosedRange) {
    Random::seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::uniformInt(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        sawLow |= value == -2;
        sawHigh |= value == 2;
    }
    // Five possible values over 2000 draws: both ends must turn up, which shows that the range
    // includes them.
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::uniformInt(5, 5), 5);
    // A high end below the low end gives the low end.
    EXPECT_EQ(Random::uniformInt(5, 1), 5);
}

TEST(RandomTest, WorkerEnginesFollowTheSeedButDifferFromEachOther) {
    Random::seed(99);
    std::mt19937 first = Random::makeWorkerEngine();
    std::mt19937 second = Random::makeWorkerEngine();
    Random::seed(99);
    std::mt19937 firstAgain = Random::makeWorkerEngine();
    EXPECT_EQ(first(), firstAgain());
    EXPECT_NE(first(), second());
}

}  // namespace
}  // namespace engine
