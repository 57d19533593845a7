// Checks the built word databases: schema, size, popularity, the sorted "letters" column, the reversed words,
// the letter table, and that no word unfit for a family game is popular.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Language.h"
#include "Utf8.h"
#include "WordSources.h"

namespace {

// What the tests expect of one language. The code also picks the database file and names the test
// instance, so a new language needs an entry here and a database called after its code.
struct LanguageCase {
    std::string code;
    int minimumWords;
    int letterCount;  // the alphabet's letters that enough popular words use
    // Letters that must carry the rank 99 in rankAsFirst; left empty, the check is skipped.
    std::vector<std::string> cannotBegin;
    // Maps a word to its expected "letters" value. The order is that of the UTF-8 bytes and not of
    // the alphabet, so ё comes after ъ and ñ after z.
    std::map<std::string, std::string> sampleLetters;
    std::pair<std::string, std::string> commonerFirst;  // two popular words, the commoner one first
    std::vector<std::string> unfitLists;                // of the words never popular
};

// GoogleTest finds this function by argument type and prints the short code in its messages
// instead of a dump of the whole struct.
void PrintTo(const LanguageCase& language, std::ostream* out) {
    *out << language.code;
}

// The sample words also pin down the stored spelling: Spanish keeps ñ while corazon and coracao
// stand without accents, and German keeps ß and ü.
const std::vector<LanguageCase> languages = {
    {"ru",
     80000,
     33,
     {"ъ", "ы", "ь"},
     {{"ёлка", "а|к|л|ё"}, {"кот", "к|о|т"}, {"объём", "б|м|о|ъ|ё"}},
     {"что", "дом"},
     {"ru.json"}},
    {"en", 50000, 26, {}, {{"cat", "a|c|t"}, {"letter", "e|e|l|r|t|t"}}, {"the", "house"}, {"en.json"}},
    {"es", 50000, 25, {}, {{"niño", "i|n|o|ñ"}, {"corazon", "a|c|n|o|o|r|z"}}, {"que", "casa"}, {"es.json"}},
    {"pt", 50000, 23, {}, {{"coracao", "a|a|c|c|o|o|r"}, {"casa", "a|a|c|s"}}, {"que", "casa"}, {"pt.json"}},
    {"fr",
     50000,
     25,
     {},
     {{"coeur", "c|e|o|r|u"}, {"ecole", "c|e|e|l|o"}},
     {"les", "maison"},
     {"fr.json", "fr-CA-u-sd-caqc.json"}},
    {"de", 50000, 30, {}, {{"straße", "a|e|r|s|t|ß"}, {"über", "b|e|r|ü"}}, {"ich", "haus"}, {"de.json"}},
};

// One UTF-8 character per element.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        // Bytes of the form 10xxxxxx continue a character, so they join the byte before them. For
        // ё, stored as D1 91, 0x91 & 0xC0 gives 0x80 and both bytes become one element.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The separator goes between parts only: a, c and t give "a|c|t", and an empty list gives an empty
// string. With an empty separator the parts simply run together, which the check of the reversed
// words uses.
std::string joined(const std::vector<std::string>& parts, const std::string& separator = "|") {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Opens the database of the current language anew for each test and closes it afterwards; rows()
// and number() are the shared way to query it.
class WordDatabase : public testing::TestWithParam<LanguageCase> {
  protected:
    void SetUp() override {
        const std::string path = std::string(QM_WORD_DATABASE_DIR) + "/" + GetParam().code + ".db";
        sqlite3* raw = nullptr;
        // Opening read-only makes a missing file fail here, where the default mode would create an
        // empty database.
        const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        // SQLite can hand out a handle even when opening fails, and that one has to be closed as
        // well, so db_ takes it before the result is asserted.
        db_.reset(raw);
        ASSERT_EQ(opened, SQLITE_OK) << path;
    }

    // Every row of a query, each column as text.
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* raw = nullptr;
        // ASSERT_EQ needs a function returning void, so a bad query is recorded with EXPECT_EQ and
        // raw stays null; the loop below then yields no rows.
        EXPECT_EQ(sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr), SQLITE_OK) << sql;
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, sqlite3_finalize);
        while (raw && sqlite3_step(raw) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(raw); ++i) {
                // The text pointer is null for an SQL NULL. The marker keeps such a value apart
                // from an empty string.
                const auto* text = sqlite3_column_text(raw, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            out.push_back(std::move(row));
        }
        return out;
    }

    // Reads the first cell of the first row. It throws, and so fails the test, when there is no
    // row or the cell is NULL, as with MAX over an empty set.
    long number(const std::string& sql) { return std::stol(rows(sql).at(0).at(0)); }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

TEST_P(WordDatabase, HasTheSchemaWithEveryColumnNotNull) {
    const std::map<std::string, std::vector<std::vector<std::string>>> expected = {
        {"words",
         {{"word", "TEXT"},
          {"letters", "TEXT"},
          {"length", "INTEGER"},
          {"isPopular", "INTEGER"},
          {"reversed", "TEXT"}}},
        {"letters", {{"letter", "TEXT"}, {"rank", "INTEGER"}, {"rankAsFirst", "INTEGER"}, {"freq", "REAL"}}},
    };
    for (const auto& [table, columns] : expected) {
        std::vector<std::vector<std::string>> actual;
        for (const auto& row :
             rows("SELECT name, type, \"notnull\" FROM pragma_table_info('" + table + "')")) {
            EXPECT_EQ(row[2], "1") << table << "." << row[0];
            actual.push_back({row[0], row[1]});
        }
        EXPECT_EQ(actual, columns) << table;
    }
}

TEST_P(WordDatabase, HoldsEnoughDistinctWordsOfThreeToTwelveLetters) {
    EXPECT_GE(number("SELECT COUNT(*) FROM words"), GetParam().minimumWords);
    // Equal counts mean that no word is stored twice.
    EXPECT_EQ(number("SELECT COUNT(*) FROM words"), number("SELECT COUNT(DISTINCT word) FROM words"));
    // LENGTH counts characters of a text and not bytes, so ёлка has to carry the length 4 although
    // it takes 8 bytes.
    EXPECT_EQ(number("SELECT COUNT(*) FROM words WHERE length < 3 OR length > 12 OR length != LENGTH(word)"),
              0);
}

TEST_P(WordDatabase, WordsUseOnlyTheAlphabetAndTheLettersColumnIsSorted) {
    std::set<std::string> alphabet;
    for (const auto& row : rows("SELECT letter FROM letters"))
        alphabet.insert(row[0]);

    // Every popular word and a quarter of the rest keep the run short under the sanitizers.
    size_t checked = 0;
    for (const auto& row :
         rows("SELECT word, letters, length, reversed FROM words WHERE isPopular = 1 OR rowid % 4 = 0")) {
        auto letters = characters(row[0]);
        // ASSERT stops at the first bad word, so a broken database does not report thousands of
        // failures.
        for (const auto& letter : letters)
            ASSERT_TRUE(alphabet.count(letter)) << row[0];
        ASSERT_EQ(std::to_string(letters.size()), row[2]) << row[0];
        // The reversed word has to be built before the sort below destroys the spelling order: кот
        // must be stored as ток.
        ASSERT_EQ(joined({letters.rbegin(), letters.rend()}, ""), row[3]) << row[0];
        // Comparing the strings byte by byte gives the same order as the expected samples.
        std::sort(letters.begin(), letters.end());
        ASSERT_EQ(joined(letters), row[1]) << row[0];
        ++checked;
    }
    // Without this, a query that returned no words would let the loop pass with nothing checked.
    EXPECT_GT(checked, 0u);

    // These fixed values do not depend on characters() and joined(), so a mistake shared by the
    // helpers and the database would still show.
    for (const auto& [word, letters] : GetParam().sampleLetters) {
        const auto found = rows("SELECT letters FROM words WHERE word = '" + word + "'");
        ASSERT_EQ(found.size(), 1u) << word;
        EXPECT_EQ(found[0][0], letters) << word;
    }
}

TEST_P(WordDatabase, PopularWordsComeFirstAndCoverEveryLengthFromThreeToEight) {
    // The last popular row must come before the first unpopular one, so the two groups may not
    // overlap in rowid. If either group is empty, number() throws on the NULL.
    EXPECT_LT(number("SELECT MAX(rowid) FROM words WHERE isPopular = 1"),
              number("SELECT MIN(rowid) FROM words WHERE isPopular = 0"));
    EXPECT_EQ(number("SELECT COUNT(*) FROM words WHERE isPopular NOT IN (0, 1)"), 0);
    const auto& [commoner, rarer] = GetParam().commonerFirst;
    const auto order = rows("SELECT word FROM words WHERE isPopular = 1 AND word IN ('" + commoner + "', '" +
                            rarer + "') ORDER BY rowid");
    // The comparison needs exactly these two rows in this order, so it also fails when one of the
    // words is absent or not popular.
    EXPECT_EQ(order, (std::vector<std::vector<std::string>>{{commoner}, {rarer}}));
    for (int length = 3; length <= 8; ++length) {
        EXPECT_GT(
            number("SELECT COUNT(*) FROM words WHERE isPopular = 1 AND length = " + std::to_string(length)),
            0)
            << "length " << length;
    }
}

// Counts the letters of the popular words afresh and compares the stored table with the result:
// frequencies, their order, and both kinds of rank.
TEST_P(WordDatabase, LetterTableRanksAndFrequenciesFollowThePopularWords) {
    const auto letters = rows("SELECT letter, rank, rankAsFirst, freq FROM letters ORDER BY rank");
    const int n = GetParam().letterCount;
    ASSERT_EQ(static_cast<int>(letters.size()), n);

    // occurrences counts repeats and wordsWith counts a word once: "letter" adds 2 for e to the
    // first and 1 to the second. If "cat" and "letter" were the only words, total would be 9 and
    // the frequency of e 2/9.
    std::map<std::string, long> occurrences;
    std::map<std::string, long> firsts;
    std::map<std::string, long> wordsWith;
    long total = 0;
    for (const auto& row : rows("SELECT word FROM words WHERE isPopular = 1")) {
        const auto chars = characters(row[0]);
        for (const auto& c : chars)
            ++occurrences[c];
        for (const auto& c : std::set<std::string>(chars.begin(), chars.end()))
            ++wordsWith[c];
        ++firsts[chars.front()];
        total += static_cast<long>(chars.size());
    }
    for (const auto& row : letters)
        EXPECT_GE(wordsWith[row[0]], 10) << "a letter no board could use: " << row[0];

    std::vector<int> firstRanks;
    double sum = 0;
    // Lies above every possible frequency, so the first letter passes; from then on a frequency
    // may equal the one before but not exceed it.
    double previousFreq = 2;
    // The value -1 means that no rank has been compared yet.
    long previousFirstCount = -1;
    std::map<int, long> firstCountByRank;
    for (int i = 0; i < n; ++i) {
        const auto& row = letters[i];
        const std::string& letter = row[0];
        EXPECT_EQ(std::stoi(row[1]), i + 1) << "ranks are dense";
        const double freq = std::stod(row[3]);
        EXPECT_NEAR(freq, static_cast<double>(occurrences[letter]) / static_cast<double>(total), 1e-9)
            << letter;
        EXPECT_LE(freq, previousFreq) << letter;
        previousFreq = freq;
        sum += freq;
        const int rankAsFirst = std::stoi(row[2]);
        // A letter that begins fewer than 10 popular words gets the fixed rank 99 and stays out of
        // the dense ranking checked below.
        if (firsts[letter] < 10) {
            EXPECT_EQ(rankAsFirst, 99) << letter;
        } else {
            firstRanks.push_back(rankAsFirst);
            firstCountByRank[rankAsFirst] = firsts[letter];
        }
    }
    EXPECT_NEAR(sum, 1.0, 1e-9);

    std::sort(firstRanks.begin(), firstRanks.end());
    const int k = static_cast<int>(firstRanks.size());
    // After sorting, the ranks must read 1, 2, 3 and so on: both 1, 2, 2 and 1, 3 fail.
    for (int i = 0; i < k; ++i)
        EXPECT_EQ(firstRanks[i], i + 1) << "first-letter ranks are dense";
    // The map runs through the ranks in ascending order, so the counts may stay level or fall, but
    // not rise.
    for (const auto& [rank, count] : firstCountByRank) {
        if (previousFirstCount >= 0) {
            EXPECT_LE(count, previousFirstCount) << "rankAsFirst " << rank;
        }
        previousFirstCount = count;
    }
    // At least half of the letters must have a real first-letter rank: with 33 letters, 17 are
    // enough and 16 are not.
    EXPECT_GE(2 * k, n);
    for (const auto& letter : GetParam().cannotBegin) {
        EXPECT_EQ(number("SELECT rankAsFirst FROM letters WHERE letter = '" + letter + "'"), 99) << letter;
    }
}

TEST_P(WordDatabase, QueriesOfTheGameUseIndexes) {
    const std::vector<std::string> queries = {
        "SELECT word FROM words WHERE word LIKE 'ab_' ORDER BY isPopular DESC",
        "SELECT word FROM words WHERE isPopular = 1 AND length = 5 ORDER BY RANDOM() LIMIT 1",
        "SELECT word FROM words WHERE  isPopular = 1 AND length >= 4 LIMIT 100",
    };
    for (const auto& query : queries) {
        std::string plan;
        // The last column of EXPLAIN QUERY PLAN holds the readable step, such as a search using an
        // index; a plain table scan does not contain the phrase looked for. By default SQLite uses
        // an index for LIKE with a fixed prefix only if that index ignores case.
        for (const auto& row : rows("EXPLAIN QUERY PLAN " + query))
            plan += row.back() + "\n";
        EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << query << "\n" << plan;
    }
}

// The lists' words, normalised as the builder takes words in, are never popular but stay words.
TEST_P(WordDatabase, NoWordOfTheUnfitListsIsPopular) {
    const auto language = dictionary::findLanguage(GetParam().code);
    ASSERT_TRUE(language);
    // One statement serves every word of every list, which saves preparing the query again for
    // each entry.
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_.get(), "SELECT isPopular FROM words WHERE word = ?", -1, &raw, nullptr),
              SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> popularity(raw, sqlite3_finalize);
    long listed = 0;
    long inDictionary = 0;
    for (const auto& name : GetParam().unfitLists) {
        const auto entries = dictionary::readWordList(std::string(QM_UNFIT_WORD_LISTS_DIR) + "/" + name,
                                                      dictionary::ListFormat::jsonArray);
        ASSERT_TRUE(entries) << name;
        for (const auto& entry : *entries) {
            const auto decoded = dictionary::decodeUtf8(entry);
            const auto word =
                decoded ? dictionary::normaliseWord(*language, *decoded, dictionary::Capitals::lowerAll)
                        : std::nullopt;
            // Entries that are not valid UTF-8 or that normalisation turns away are skipped and
            // not counted.
            if (!word)
                continue;
            ++listed;
            const std::string text = dictionary::encodeUtf8(*word);
            // A statement that has been stepped must be reset before a new value can be bound;
            // otherwise the bind fails and the old word stays in place.
            sqlite3_reset(raw);
            sqlite3_bind_text(raw, 1, text.c_str(), -1, SQLITE_TRANSIENT);
            // A listed word that the dictionary does not hold is no failure; only those found are
            // checked for popularity.
            if (sqlite3_step(raw) != SQLITE_ROW)
                continue;
            ++inDictionary;
            EXPECT_EQ(sqlite3_column_int(raw, 0), 0) << entry;
        }
    }
    // Both counts guard against a pass without checks, for example when the lists are empty or the
    // spelling of the two sources never meets.
    EXPECT_GT(listed, 0);
    EXPECT_GT(inDictionary, 0) << "the listed words stay valid answers";
}

// Runs each test once per language, with the code as the suffix of its name. GoogleTest allows
// just letters, digits and underscores there, so a code with a hyphen would have to be converted
// first.
INSTANTIATE_TEST_SUITE_P(AllLanguages, WordDatabase, testing::ValuesIn(languages),
                         [](const auto& info) { return info.param.code; });

}  // namespace
