/*
 * Checks the saved game record: its defaults, its JSON text, and how it reads damaged or
 * unfamiliar input. Most tests load a text into a fresh record, query it, then compare the text it
 * writes back. Comparison is by exact text, so the order of members matters as much as their
 * values. The last test uses the game fixture because it also reads the reported events.
 */
#include <gtest/gtest.h>

#include "tests/game/support/CaseName.h"

#include "game/app/GameData.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using game_testing::GameTest;

// The exact text of an untouched record. Its member order is also the order in which absent
// members are added to a loaded document.
const std::string FIRST_SAVE = R"({"level":1,"coins":0,"ruby":0,"anyLetterHintCount":10,"wordHintCount":10,)"
                               R"("refreshLettersHintCount":10,"ownItems":[],"equippedItems":[]})";

std::string savedText(GameData& data) {
    return engine::stringFromBytes(data.getData());
}

// Loads into a new record, so members that are absent or refused show their defaults.
GameData loaded(const std::string& text) {
    GameData data;
    data.loadFromData(engine::bytesFromString(text));
    return data;
}

TEST(GameDataTypeTest, Table) {
    EXPECT_EQ(gameDataTypeAllValues().size(), 8u);
    EXPECT_EQ(gameDataTypeKey(GameDataType::refreshLettersHintCount), "refreshLettersHintCount");
    // Values outside the enumeration, above or below, share the key of none instead of indexing
    // past the table.
    EXPECT_EQ(gameDataTypeKey(static_cast<GameDataType>(9)), "none");
    EXPECT_EQ(gameDataTypeKey(static_cast<GameDataType>(-3)), "none");
    EXPECT_EQ(gameDataTypeDefaultInt(GameDataType::level), 1);
    EXPECT_EQ(gameDataTypeDefaultInt(GameDataType::wordHintCount), 10);
    EXPECT_EQ(gameDataTypeDefaultInt(GameDataType::ownItems), 0);
    EXPECT_TRUE(gameDataTypeIsInt(GameDataType::ruby));
    EXPECT_FALSE(gameDataTypeIsInt(GameDataType::equippedItems));
    EXPECT_TRUE(gameDataTypeIsIntVector(GameDataType::ownItems));
    EXPECT_FALSE(gameDataTypeIsIntVector(GameDataType::none));
}

TEST(GameDataTest, FreshRecordHoldsTheDefaultsAndWritesTheFirstSaveText) {
    GameData data;
    EXPECT_EQ(data.getLevel(), 1);
    EXPECT_EQ(data.getInt(GameDataType::coins), 0);
    EXPECT_EQ(data.getInt(GameDataType::anyLetterHintCount), 10);
    EXPECT_TRUE(data.getOwnItems().empty());
    EXPECT_EQ(savedText(data), FIRST_SAVE);
    // Writing puts the members into the document, so a second write has to replace them and not
    // append them again.
    EXPECT_EQ(savedText(data), FIRST_SAVE) << "a second save writes the same text";
}

TEST(GameDataTest, UnknownMembersSurviveInTheirPlace) {
    // Members already in the text keep their place, the unknown x included, and the absent ones
    // follow in first-save order.
    GameData data = loaded(R"({"level":7,"x":true})");
    EXPECT_EQ(data.getLevel(), 7);
    EXPECT_EQ(savedText(data),
              R"({"level":7,"x":true,"coins":0,"ruby":0,"anyLetterHintCount":10,)"
              R"("wordHintCount":10,"refreshLettersHintCount":10,"ownItems":[],"equippedItems":[]})");

    // Known members changed after loading are rewritten where they stood: ownItems and coins stay
    // between future and z. The nested unknown value and the non-ASCII letter come back unchanged.
    GameData nested = loaded(R"({"future":{"a":[1,{"b":null}]},"ownItems":[3],"coins":5,"z":"ё"})");
    nested.addOwnItem(9);
    nested.setInt(GameDataType::coins, 6);
    EXPECT_EQ(savedText(nested), R"({"future":{"a":[1,{"b":null}]},"ownItems":[3,9],"coins":6,"z":"ё",)"
                                 R"("level":1,"ruby":0,"anyLetterHintCount":10,"wordHintCount":10,)"
                                 R"("refreshLettersHintCount":10,"equippedItems":[]})");
}

// A stored text and the values expected after loading it; 1, 0 and an empty list are the defaults.
struct ShapeCase {
    std::string stored;
    int level;
    int coins;
    std::vector<int> ownItems;
};

void PrintTo(const ShapeCase& each, std::ostream* out) {
    *out << game_testing::caseName(each.stored);
}

class GameDataShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Text that does not parse, and members of the wrong type, read as absent; nothing may trip.
TEST_P(GameDataShapeTest, WrongShapesCountAsAbsent) {
    GameData data = loaded(GetParam().stored);
    EXPECT_EQ(data.getLevel(), GetParam().level);
    EXPECT_EQ(data.getInt(GameDataType::coins), GetParam().coins);
    EXPECT_EQ(data.getOwnItems(), GetParam().ownItems);
    // Whatever was loaded, the record must still be able to write itself.
    EXPECT_FALSE(savedText(data).empty());
}

// A bad member falls back alone: level 3000000000 is beyond a 32-bit int and reads as 1, while
// coins -4 beside it is kept. Lists drop just their bad elements, so [1,"2",3.5,null,[4],5] gives
// 1 and 5. Of two equal names the first counts. Trailing text or an embedded zero byte refuses the
// whole document; that string is given its length, 12, because it would otherwise end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataShapeTest,
    ::testing::Values(
        ShapeCase{"", 1, 0, {}}, ShapeCase{"{", 1, 0, {}}, ShapeCase{"not json", 1, 0, {}},
        ShapeCase{"[1,2,3]", 1, 0, {}}, ShapeCase{"42", 1, 0, {}}, ShapeCase{"\"level\"", 1, 0, {}},
        ShapeCase{"null", 1, 0, {}}, ShapeCase{R"({"level":"7","coins":[1]})", 1, 0, {}},
        ShapeCase{R"({"level":7.5,"coins":true})", 1, 0, {}},
        ShapeCase{R"({"level":3000000000,"coins":-4})", 1, -4, {}}, ShapeCase{R"({"level":1e400})", 1, 0, {}},
        ShapeCase{R"({"ownItems":{"0":1}})", 1, 0, {}},
        ShapeCase{R"({"ownItems":[1,"2",3.5,null,[4],5]})", 1, 0, {1, 5}},
        ShapeCase{R"({"level":2,"level":"x"})", 2, 0, {}}, ShapeCase{R"({"level":4} trailing)", 1, 0, {}},
        ShapeCase{std::string("{\"level\":4\0}", 12), 1, 0, {}},
        ShapeCase{std::string(100, '[') + std::string(100, ']'), 1, 0, {}}));

TEST(GameDataTest, ALevelBelowOneFromADamagedStoreOrCloudCopyReadsAsOneAndIsWrittenSo) {
    // These parse as ints, down to the lowest 32-bit value, so this is a limit on the value and
    // not on the type. Other members are unaffected. The 11 characters compared end at the comma
    // after the level.
    for (const char* level : {"0", "-3", "-2147483648"}) {
        GameData data = loaded(std::string(R"({"level":)") + level + R"(,"coins":5})");
        EXPECT_EQ(data.getLevel(), 1) << level;
        EXPECT_EQ(data.getInt(GameDataType::coins), 5) << level;
        EXPECT_EQ(savedText(data).substr(0, 11), R"({"level":1,)") << level;
    }
}

TEST(GameDataTest, DeeplyNestedUnknownMembersAreRefusedNotRecursedInto) {
    // 100000 nested arrays would exhaust the stack of a parser recursing once per level. The
    // refusal covers the whole document, so the valid level 9 is lost too and a first save is
    // written.
    const std::string deep = R"({"level":9,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    GameData data = loaded(deep);
    EXPECT_EQ(data.getLevel(), 1);
    EXPECT_EQ(savedText(data), FIRST_SAVE);
}

TEST(GameDataTest, UnusualUnknownNumbersLoadAndSaveSafely) {
    // Covers integers beyond 64 bits, negative zero, both ends of the double range and a fraction
    // with over 400 digits. The saved text is loaded again, which proves it is still valid JSON;
    // the number itself is not compared, just that x is still in its place.
    for (const std::string& stored : std::vector<std::string>{
             R"({"level":3,"x":2222222222222222222222})", R"({"level":3,"x":0e300})",
             R"({"level":3,"x":0.0000000000000000000000001})", R"({"level":3,"x":-0.0e-5})",
             R"({"level":3,"x":[1.7976931348623157e308,4.9e-324,0.1]})",
             R"({"level":3,"x":0.)" + std::string(400, '0') + R"(16047592})"}) {
        GameData first = loaded(stored);
        EXPECT_EQ(first.getLevel(), 3) << stored;
        GameData second = loaded(savedText(first));
        EXPECT_EQ(second.getLevel(), 3) << stored;
        EXPECT_EQ(savedText(second).substr(0, 14), R"({"level":3,"x")") << stored;
    }
}

TEST(GameDataTest, WrongShapedDocumentIsReplacedOnTheNextWrite) {
    // Valid JSON, but an array has no members to keep, so nothing of it reaches the next save.
    GameData data = loaded("[1,2]");
    EXPECT_EQ(savedText(data), FIRST_SAVE);
}

TEST(GameDataTest, ItemListsAndCopies) {
    GameData data;
    data.addOwnItem(4);
    data.addOwnItem(2);
    // Adding an item already owned changes nothing, and the list keeps the order of adding: 4,
    // then 2.
    data.addOwnItem(4);
    EXPECT_EQ(data.getOwnItems(), (std::vector<int>{4, 2}));
    data.setEquippedItems({2});
    data.setInt(GameDataType::level, 12);

    GameData copy;
    // Assignment here and copy construction below must both give an independent record: raising
    // the source to 13 leaves the copy at 12.
    copy = data;
    data.setInt(GameDataType::level, 13);
    EXPECT_EQ(copy.getLevel(), 12);
    EXPECT_EQ(copy.getEquippedItems(), (std::vector<int>{2}));
    EXPECT_EQ(savedText(copy), R"({"level":12,"coins":0,"ruby":0,"anyLetterHintCount":10,"wordHintCount":10,)"
                               R"("refreshLettersHintCount":10,"ownItems":[4,2],"equippedItems":[2]})");
    GameData second(copy);
    EXPECT_EQ(savedText(second), savedText(copy));
}

using GameDataReportTest = GameTest;

// Using an int accessor on a list item, or on a value outside the enumeration, is reported and
// otherwise harmless: reads give 0 and the list keeps its 3. Three events for three wrong calls
// also shows that the correct addOwnItem reports nothing.
TEST_F(GameDataReportTest, WrongKindOfItemIsReportedAndChangesNothing) {
    GameData data;
    data.addOwnItem(3);
    data.setInt(GameDataType::ownItems, 5);
    EXPECT_EQ(data.getInt(GameDataType::equippedItems), 0);
    EXPECT_EQ(data.getInt(static_cast<GameDataType>(40)), 0);
    EXPECT_EQ(data.getOwnItems(), (std::vector<int>{3}));

    const auto reported = events();
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0].category, "ImpossibleError");
    EXPECT_EQ(reported[0].action, "UserInfo::setInt");
    EXPECT_EQ(reported[0].label, "ownItems");
    EXPECT_EQ(reported[0].value, 0);
    EXPECT_EQ(reported[1].action, "UserInfo::getInt");
    EXPECT_EQ(reported[1].label, "equippedItems");
    EXPECT_EQ(reported[2].label, "none");
}

}  // namespace
