/*
 * Pins down the tables and lookup functions for barrier kinds: how many a level gets, which kinds
 * it may draw, which can be combined, and their priorities, armour, sounds, names and texts.
 * Expected lists are written as plain numbers and turned into kinds by a small helper. Vectors are
 * compared whole, so the order of a list matters as much as its content. The last test covers the
 * creator registry, which is shared state and has to be left as it was found.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/Create.h"
#include "game/barriers/BarrierType.h"
#include "game/barriers/BaseBarrier.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using B = BarrierType;

// The cast is unchecked, so a number outside the enum gives a value without a name instead of an
// error.
std::vector<B> kinds(std::initializer_list<int> values) {
    std::vector<B> list;
    for (int value : values)
        list.push_back(static_cast<B>(value));
    return list;
}

TEST(BarrierTypeTest, CountForLevel) {
    // The count does not simply rise with the level: level 11 has two barriers, while 10 and 12
    // have one each.
    const std::pair<int, int> cases[] = {{1, 0}, {5, 0}, {6, 1}, {9, 1}, {10, 1}, {11, 2}, {12, 1}, {101, 2}};
    for (auto [level, count] : cases)
        EXPECT_EQ(barrierTypeCountForLevel(level), count) << "level " << level;
}

TEST(BarrierTypeTest, CandidatesGrowWithTheLevel) {
    // A new kind is sorted in by its number and not appended: kind 1 joins at level 10 and stands
    // before 2, 5 and 6, which were there from level 1.
    const struct {
        int level;
        std::vector<B> candidates;
    } cases[] = {
        {1, kinds({2, 5, 6})},
        {6, kinds({2, 5, 6})},
        {10, kinds({1, 2, 5, 6})},
        {20, kinds({1, 2, 3, 5, 6})},
        {30, kinds({1, 2, 3, 4, 5, 6})},
        {150, kinds({1, 2, 3, 4, 5, 6, 7})},
        {200, kinds({1, 2, 3, 4, 5, 6, 7, 8})},
        {250, kinds({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {300, kinds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(barrierTypeAllTypesForLevel(c.level), c.candidates) << "level " << c.level;
}

TEST(BarrierTypeTest, CompatibilityNeverListsTheKindItself) {
    EXPECT_EQ(barrierTypeCompatibleBarrierTypes(B::Trash), kinds({2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(barrierTypeCompatibleBarrierTypes(B::Wall), kinds({1, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Two kinds are left out here, 3 and 4, so a kind can exclude another one besides itself.
    EXPECT_EQ(barrierTypeCompatibleBarrierTypes(B::LetterBomb), kinds({1, 2, 5, 6, 7, 8, 9, 10}));
    // Kinds 1 to 4 are the ones missing from barrierTypeAllCoverTypes, so Ice is combined with no
    // other cover.
    EXPECT_EQ(barrierTypeCompatibleBarrierTypes(B::Ice), kinds({1, 2, 3, 4}));
    EXPECT_TRUE(barrierTypeCompatibleBarrierTypes(B::None).empty());
    EXPECT_TRUE(barrierTypeCompatibleBarrierTypes(B::End).empty());
    // An empty exception list yields all kinds, so the rule is also checked for those without a
    // written list above.
    for (B kind : barrierTypeAllTypesExcept({})) {
        const auto list = barrierTypeCompatibleBarrierTypes(kind);
        EXPECT_EQ(std::find(list.begin(), list.end(), kind), list.end());
    }
}

TEST(BarrierTypeTest, NumbersOfEachKind) {
    EXPECT_EQ(barrierTypePriority(B::Trash), -50);
    EXPECT_EQ(barrierTypePriority(B::Wall), 100);
    EXPECT_EQ(barrierTypePriority(B::Chain), 0);
    EXPECT_EQ(barrierTypePriority(B::IceSource), INT_MAX);
    EXPECT_EQ(barrierTypePriority(B::End), 0);
    EXPECT_EQ(barrierTypeMaxArmor(B::LetterBomb), 1);
    EXPECT_EQ(barrierTypeMaxArmor(B::Wall), 3);
    EXPECT_EQ(barrierTypeMaxArmor(B::None), 0);
    // A number beyond the named kinds gets armour 1, whereas None gets 0.
    EXPECT_EQ(barrierTypeMaxArmor(static_cast<B>(12)), 1);
    // INT_MAX as lowest level keeps End out of reach of any real level.
    EXPECT_EQ(barrierTypeMinLevel(B::End), INT_MAX);
    EXPECT_EQ(barrierTypeMaxLevel(B::None), INT_MAX);
    EXPECT_EQ(barrierTypeFirstType(), B::Trash);
    EXPECT_EQ(barrierTypeLastType(), B::IceSource);
    // These lists are not in numeric order; 9 and 10 come before 5 and 6, and the comparison
    // insists on it.
    EXPECT_EQ(barrierTypeGameNodeCoverTypes(), kinds({9, 10, 5, 6}));
    EXPECT_EQ(barrierTypeAllCoverTypes(), kinds({9, 10, 5, 6, 7, 8}));
    EXPECT_EQ(barrierTypeCoverSourceTypes(), kinds({8, 10}));
    EXPECT_EQ(barrierTypeSoundTypeCoverHit(B::ViralSource), SoundType::taskViralHit);
    EXPECT_EQ(barrierTypeSoundTypeCoverSpread(B::Ice), SoundType::taskIceSpread);
    // Wall is not a cover, so it has no hit sound and the zero value comes back.
    EXPECT_EQ(barrierTypeSoundTypeCoverHit(B::Wall), SoundType(0));
    EXPECT_EQ(barrierTypeDebugName(B::Trash), "barrierTrash");
    EXPECT_EQ(barrierTypeDebugName(B::IceSource), "barrierIceSource");
    EXPECT_EQ(barrierTypeDebugName(B::End), "");
}

class BarrierTypeTextsTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The test supplies its own texts with just two keys, so the results do not depend on the
        // wording of the game's real file.
        writeResource("localization/en.json",
                      R"({"BARRIER_COMMON_INFO":"Common","BARRIER_LETTER_BOMB_INFO":"Letter bomb"})");
        engine::Device::instance().setLanguageOverride("en");
    }
    void TearDown() override {
        engine::Device::instance().setLanguageOverride("");
        GameTest::TearDown();
    }
};

TEST_F(BarrierTypeTextsTest, DescriptionsComeFromTheInterfaceTexts) {
    // Chain shows the shared text and LetterBomb its own, while Trash and Viral have to come back
    // empty.
    EXPECT_EQ(barrierTypeDescription(B::Trash), "");
    EXPECT_EQ(barrierTypeDescription(B::Chain), "Common");
    EXPECT_EQ(barrierTypeDescription(B::LetterBomb), "Letter bomb");
    EXPECT_EQ(barrierTypeDescription(B::Viral), "");
}

// The smallest barrier the factory can make. It gives no nodes, which is enough because the test
// looks only at the stored kind.
class FakeBarrier : public BaseBarrier {
  public:
    FakeBarrier() = default;
    static BaseBarrier* make() { return engine::createInitialized<FakeBarrier>(); }
    GameNode* createNode() override { return nullptr; }
};

TEST(BarrierTypeTest, TheFactoryStoresTheKindOnTheBarrierItMade) {
    // Holds only while nothing has registered a creator for ViralSource, which is why the test
    // takes its own creator out again below.
    EXPECT_EQ(barrierTypeCreateBarrier(B::ViralSource), nullptr);
    barrierTypeSetCreator(B::ViralSource, &FakeBarrier::make);
    BaseBarrier* barrier = barrierTypeCreateBarrier(B::ViralSource);
    ASSERT_NE(barrier, nullptr);
    // FakeBarrier never sets its kind, so the value must have been stored by
    // barrierTypeCreateBarrier.
    EXPECT_EQ(barrier->getType(), B::ViralSource);
    EXPECT_EQ(barrierTypeCreateBarrier(B::End), nullptr);
    EXPECT_EQ(barrierTypeCreateBarrier(B::None), nullptr);
    barrierTypeSetCreator(B::ViralSource, nullptr);
    // No frame loop runs in this plain test, so the pool is emptied by hand; the barrier must not
    // be used after this.
    engine::AutoreleasePool::current().drain();
}

}  // namespace
