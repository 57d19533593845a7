/*
 * Checks how an equipment set number turns into a list of bonuses, and how single bonus kinds
 * answer for their levels, values, texts and hint types. Most cases start from equipmentSetBonuses
 * and compare either type and value pairs or finished descriptions. Enum values are cast from
 * plain integers where numbers outside the declared range matter. Recorded analytics events are
 * the second result: they show whether an index had to be clamped on the way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "game/progress/SetBonus.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

class SetBonusTest : public progress_testing::ProgressTest {};

using KindValues = std::vector<std::pair<SetBonusType, float>>;

// Pairs compare with exact float equality and the vector compares in order, so an expectation must
// use the same float literals and the same dealing order.
KindValues kindValues(EquipmentSet set) {
    KindValues found;
    for (const SetBonus& bonus : equipmentSetBonuses(set))
        found.emplace_back(bonus.type, bonus.value);
    return found;
}

TEST_F(SetBonusTest, EachSetDealsItsBonusesFromItsGroup) {
    using T = SetBonusType;
    // Row n - 1 belongs to set n. The rows go round three groups, and each further round adds one
    // kind: set 1 has letter hints, set 4 adds word hints, set 7 adds refresh hints.
    const std::vector<KindValues> expected{
        {{T::LETTER_HINTS, 1}},
        {{T::LIVES_RECOVERY, 0.05f}},
        {{T::COINS, 0.05f}},
        {{T::LETTER_HINTS, 1}, {T::WORD_HINTS, 1}},
        {{T::LIVES_RECOVERY, 0.05f}, {T::EXTRA_WORDS, 1}},
        {{T::COINS, 0.05f}, {T::RUBIES_FIRST_TRY, 1}},
        {{T::LETTER_HINTS, 1}, {T::WORD_HINTS, 1}, {T::REFRESH_HINTS, 1}},
        {{T::LIVES_RECOVERY, 0.05f}, {T::EXTRA_WORDS, 1}, {T::CONTINUE_LEVEL, 10800}},
        {{T::COINS, 0.05f}, {T::RUBIES_FIRST_TRY, 1}, {T::RUBIES_EVERY_LEVEL, 1}},
    };
    for (EquipmentSet set : equipmentSetAllValues())
        EXPECT_EQ(kindValues(set), expected[static_cast<size_t>(set) - 1]) << static_cast<int>(set);
    EXPECT_TRUE(equipmentSetBonuses(EquipmentSet::none).empty());
    // Dealing the regular sets must stay within the level lists, since a clamped level index would
    // be reported as an event.
    EXPECT_TRUE(events().empty());
}

// Beyond the nine sets the dealing raises levels and skips kinds at their last level; it must end
// for every number, the largest included.
TEST_F(SetBonusTest, DealingEndsForEverySetNumber) {
    using T = SetBonusType;
    // Set 10 comes round to the first group for the fourth time. Its three kinds are already
    // dealt, so the fourth step raises letter hints from 1 to 2.
    EXPECT_EQ(kindValues(static_cast<EquipmentSet>(10)),
              (KindValues{{T::LETTER_HINTS, 2}, {T::WORD_HINTS, 1}, {T::REFRESH_HINTS, 1}}));
    // Group 0 after 13 steps: letter hints 2, 3, 4, 5 and word hints 2, 3 raised; refresh has one level.
    EXPECT_EQ(kindValues(static_cast<EquipmentSet>(37)),
              (KindValues{{T::LETTER_HINTS, 5}, {T::WORD_HINTS, 3}, {T::REFRESH_HINTS, 1}}));
    // 2147483647 - 1 is divisible by 3, so this number falls to the same group as sets 1, 4 and 7,
    // with its kinds at their last level.
    EXPECT_EQ(kindValues(static_cast<EquipmentSet>(INT_MAX)),
              (KindValues{{T::LETTER_HINTS, 5}, {T::WORD_HINTS, 3}, {T::REFRESH_HINTS, 1}}));
    // One number lower lands in the third group, that of sets 3, 6 and 9.
    EXPECT_EQ(kindValues(static_cast<EquipmentSet>(INT_MAX - 1)),
              (KindValues{{T::COINS, 0.20f}, {T::RUBIES_FIRST_TRY, 3}, {T::RUBIES_EVERY_LEVEL, 3}}));
    EXPECT_TRUE(equipmentSetBonuses(static_cast<EquipmentSet>(-4)).empty());
    // INT_MIN is tried as well because subtracting one from it would overflow an int.
    EXPECT_TRUE(equipmentSetBonuses(static_cast<EquipmentSet>(INT_MIN)).empty());
}

TEST_F(SetBonusTest, BonusesDescribeThemselves) {
    struct Case {
        SetBonusType type;
        float value;
        const char* text;
    };
    // The value picks singular or plural, fractions are shown as percent, and seconds become
    // hours: 10800 / 3600 = 3. Kinds without a text, such as 10, give an empty string.
    const std::vector<Case> cases{
        {SetBonusType::LETTER_HINTS, 1, "1 hint “Joker” every level"},
        {SetBonusType::WORD_HINTS, 2, "2 hints “Word” every level"},
        {SetBonusType::REFRESH_HINTS, 1, "1 hint “New letters” every level"},
        {SetBonusType::COINS, 0.05f, "+5% coins"},
        {SetBonusType::LIVES_RECOVERY, 0.05f, "+5% faster lives"},
        {SetBonusType::EXTRA_WORDS, 1, "+1 move every level"},
        {SetBonusType::RUBIES_EVERY_LEVEL, 3, "+3 rubies every level"},
        {SetBonusType::RUBIES_FIRST_TRY, 1, "+1 ruby for a first-try win"},
        {SetBonusType::CONTINUE_LEVEL, 10800, "Free continue, renewed after 3 hours"},
        {SetBonusType::CONTINUE_LEVEL, 3600, "Free continue, renewed after 1 hour"},
        {SetBonusType::none, 1, ""},
        {static_cast<SetBonusType>(10), 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setBonusTypeDescription(c.type, c.value), c.text);
    EXPECT_EQ(equipmentSetBonuses(EquipmentSet::BEGINNER).front().description(),
              "1 hint “Joker” every level");
    EXPECT_EQ(equipmentSetBonuses(EquipmentSet::ENGINEER).back().description(),
              "Free continue, renewed after 3 hours");
}

TEST(SetBonusTypes, OnlyTheHintKindsGrantHints) {
    const std::vector<std::pair<int, HintType>> cases{
        {0, HintType::none},           {1, HintType::none}, {2, HintType::anyLetter}, {3, HintType::word},
        {4, HintType::refreshLetters}, {5, HintType::none}, {9, HintType::none},      {10, HintType::none}};
    for (const auto& [kind, hint] : cases)
        EXPECT_EQ(setBonusTypeGetHintType(static_cast<SetBonusType>(kind)), hint) << kind;
    // An unknown group number falls back to group0 instead of giving an empty list.
    EXPECT_EQ(setBonusGroupBonuses(static_cast<SetBonusGroup>(7)),
              setBonusGroupBonuses(SetBonusGroup::group0));
}

TEST_F(SetBonusTest, LevelIndicesAreClampedAndReported) {
    EXPECT_EQ(setBonusTypeLevels(SetBonusType::LIVES_RECOVERY).size(), 10u);
    EXPECT_FLOAT_EQ(setBonusTypeLevels(SetBonusType::LIVES_RECOVERY).back(), 0.5f);
    // An unknown kind gets the default levels 1, 2, 3, whereas none has no levels at all.
    EXPECT_EQ(setBonusTypeLevels(static_cast<SetBonusType>(12)), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(setBonusTypeLevels(SetBonusType::none).empty());

    // Level indices count from 0: the levels are 10800, 7200 and 3600 seconds, so index 1 is the
    // middle one and leaves no event.
    EXPECT_EQ(setBonusTypeValue(SetBonusType::CONTINUE_LEVEL, 1), 7200.0f);
    EXPECT_TRUE(events().empty());
    // Below the range the first level is used, above it the last, and an empty list gives 0. These
    // three calls produce the three events checked below, in call order.
    EXPECT_EQ(setBonusTypeValue(SetBonusType::CONTINUE_LEVEL, -1), 10800.0f);
    EXPECT_EQ(setBonusTypeValue(SetBonusType::CONTINUE_LEVEL, 3), 3600.0f);
    EXPECT_EQ(setBonusTypeValue(SetBonusType::none, 0), 0.0f);
    const auto reported = events();
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0].category, "VectorSafeElement");
    EXPECT_EQ(reported[0].action, "less");
    EXPECT_EQ(reported[0].label, "-1");
    EXPECT_EQ(reported[1].action, "more");
    EXPECT_EQ(reported[1].label, "3");
    EXPECT_EQ(reported[2].action, "empty");  // a bonus without levels
}

}  // namespace
