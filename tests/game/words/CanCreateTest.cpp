/*
 * Checks that one list of letters, joined by '|', can be built from another, with repeated letters
 * counted. The rule is tested first by calling lettersCanCreate directly, then as an SQL function
 * on a bare in-memory SQLite database, and last on the database that the dictionary itself opens.
 */
#include "game/words/CanCreate.h"

#include <gtest/gtest.h>

#include "tests/game/words/DictionaryTestSupport.h"

namespace words_testing {
namespace {

struct CanCreateCase {
    const char* word;
    const char* available;
    bool expected;
};

TEST(CanCreate, IsASubMultisetTestOverSortedLists) {
    // Entries between bars are compared whole: "a|a" needs two entries "a", so "a|b" fails, and
    // "ab" is one entry that does not supply "a".
    const CanCreateCase cases[] = {
        {"a|a", "a|b", false},
        {"a|a", "a|a|b", true},
        {"", "", true},
        {"a", "", false},
        {"", "a|b", true},
        {"a|c|t", "a|b|c|t|z", true},
        {"a|c|t", "a|b|c|z", false},
        {"z", "a|b|c", false},
        {"b", "a|c", false},
        {"é", "a|é", true},
        {"a|é|é", "a|é|ö", false},
        {"ab", "a|ab", true},
        {"a", "ab", false},
    };
    for (const CanCreateCase& c : cases)
        EXPECT_EQ(lettersCanCreate(c.word, c.available), c.expected) << c.word << " from " << c.available;
}

// For "t|a" from "a|t" the walk passes "a" to reach "t", and then nothing is left to match "a".
TEST(CanCreate, UnsortedLettersColumnGivesTooFewMatches) {
    // The walk never looks back, so a word list out of byte order misses letters that are there.
    EXPECT_FALSE(lettersCanCreate("t|a", "a|t"));
    EXPECT_TRUE(lettersCanCreate("a|t", "a|t"));
}

TEST(CanCreate, SqlFunctionReadsNullAsEmptyAndRefusesOtherArgumentCounts) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    // Registered for any argument count, so the function itself sees the wrong counts.
    sqlite3_create_function(database, "canCreateAny", -1, SQLITE_UTF8, nullptr, canCreate, nullptr, nullptr);
    auto value = [database](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        // Stays "error" when no row comes back, which keeps a failed statement apart from an SQL
        // NULL.
        std::string result = "error";
        if (sqlite3_step(statement) == SQLITE_ROW)
            result = sqlite3_column_type(statement, 0) == SQLITE_NULL
                         ? "NULL"
                         : reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The column text belongs to the statement, so it must be copied into result before this
        // call.
        sqlite3_finalize(statement);
        return result;
    };
    EXPECT_EQ(value("SELECT canCreateAny('a|a', 'a|a|b')"), "1");
    EXPECT_EQ(value("SELECT canCreateAny('a', 'b', 'c')"), "NULL");
    EXPECT_EQ(value("SELECT canCreateAny('a')"), "NULL");
    // A NULL word needs no letters, so it gives 1, while a NULL letter list below cannot supply
    // "a" and gives 0.
    EXPECT_EQ(value("SELECT canCreateAny(NULL, 'a')"), "1");
    EXPECT_EQ(value("SELECT canCreateAny('a', NULL)"), "0");
    EXPECT_EQ(value("SELECT canCreateAny(NULL, NULL)"), "1");
    sqlite3_close(database);
}

using DictionaryCanCreate = DictionaryTest;

TEST_F(DictionaryCanCreate, RegisteredWithTwoArgumentsOnTheOpenDatabase) {
    EXPECT_EQ(dictionary()->execute("SELECT canCreate(?, ?)", {std::string("a|a"), std::string("a|a|b")}),
              std::vector<std::string>{"1"});
    EXPECT_EQ(dictionary()->execute("SELECT canCreate(NULL, NULL)"), std::vector<std::string>{"1"});
    // SQLite refuses a call with three arguments before it reaches the function.
    EXPECT_TRUE(dictionary()->execute("SELECT canCreate('a', 'a', 'a')").empty());
}

}  // namespace
}  // namespace words_testing
