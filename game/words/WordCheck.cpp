#include "game/words/WordCheck.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "game/words/WordsSchema.h"

namespace {

constexpr const char* joker = "*";

sqlite3_stmt* prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(database, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// Keys of one length from a case-blind bound up to below an end, in case-blind order, through the named
// index: with INDEXED BY a database without that index fails to prepare instead of answering from a scan.
std::string keysBetween(const std::string& columns, const char* key, const char* index) {
    std::string keyFolded = std::string(key) + " COLLATE NOCASE";
    return "SELECT " + columns + " FROM " + wordsTableName + " INDEXED BY " + index + " WHERE " + lengthKey +
           " = ? AND " + keyFolded + " >= ? AND " + keyFolded + " < ? ORDER BY " + keyFolded;
}

// NOCASE folds ASCII capitals only, as LIKE does.
std::string foldCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The least folded text above every text that begins with the given one; nothing when there is none.
std::optional<std::string> successor(std::string text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) == 0xFF)
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    // Folded text holds no capitals, and NOCASE reads a bound "A" as "a": after "@" comes "[".
    unsigned char last = static_cast<unsigned char>(text.back());
    text.back() = static_cast<char>(last == '@' ? '[' : last + 1);
    return text;
}

// LIKE reads a malformed sequence otherwise than the letter split does, and wildcards and the escape
// character would need escaping: such text is left to LIKE itself.
bool isServed(const std::string& entered) {
    if (entered.find_first_of(std::string("%_\\\0", 4)) != std::string::npos)
        return false;
    return engine::utf8Encode(engine::utf8Decode(entered)) == entered;
}

bool step(sqlite3_stmt* statement, bool& failed) {
    int code = sqlite3_step(statement);
    failed = failed || (code != SQLITE_ROW && code != SQLITE_DONE);
    return code == SQLITE_ROW;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Binds the length, the bound and the end of the keys that begin with the prefix.
void bindRange(sqlite3_stmt* statement, size_t length, const std::string& bound, const std::string& prefix) {
    sqlite3_reset(statement);
    sqlite3_bind_int(statement, 1, static_cast<int>(length));
    sqlite3_bind_text(statement, 2, bound.data(), static_cast<int>(bound.size()), SQLITE_TRANSIENT);
    std::optional<std::string> end = successor(prefix);
    if (end) {
        sqlite3_bind_text(statement, 3, end->data(), static_cast<int>(end->size()), SQLITE_TRANSIENT);
    } else {
        // Every text sorts below any blob: no end.
        sqlite3_bind_zeroblob(statement, 3, 0);
    }
}

}  // namespace

std::unique_ptr<WordCheck> WordCheck::create(sqlite3* database) {
    if (!database)
        return nullptr;
    // Without the word index LIKE answers every entered word in table order; the check answers as LIKE does
    // with it (word order after a known first letter).
    Statement probe(prepare(database, std::string("SELECT ") + wordKey + " FROM " + wordsTableName +
                                          " INDEXED BY " + wordsByWordIndex + " WHERE " + wordKey +
                                          " COLLATE NOCASE >= ?"));
    std::unique_ptr<WordCheck> check(new WordCheck());
    auto prepareIndex = [database](Index& index, const char* key, const char* name) {
        index.firstKey.reset(prepare(database, keysBetween(key, key, name) + " LIMIT 1"));
        std::string columns = std::string(key) + ", " + wordKey + ", " + isPopularKey + ", rowid";
        index.rowsFrom.reset(prepare(database, keysBetween(columns, key, name)));
        return index.firstKey && index.rowsFrom;
    };
    bool forward = prepareIndex(check->forward_, wordKey, wordsByLengthIndex);
    bool backward = prepareIndex(check->backward_, reversedKey, wordsByLengthReversedIndex);
    if (!probe || !forward || !backward)
        return nullptr;
    return check;
}

std::optional<std::vector<std::string>> WordCheck::matches(const std::string& entered) {
    if (!isServed(entered))
        return std::nullopt;
    std::vector<std::string> letters = engine::utf8Split(foldCase(entered));
    auto isJoker = [](const std::string& letter) { return letter == joker; };
    auto knownFront = std::find_if(letters.begin(), letters.end(), isJoker) - letters.begin();
    auto knownBack = std::find_if(letters.rbegin(), letters.rend(), isJoker) - letters.rbegin();
    Walk walk;
    walk.index = knownBack > knownFront ? &backward_ : &forward_;
    walk.letters = letters;
    if (walk.index == &backward_)
        std::reverse(walk.letters.begin(), walk.letters.end());
    {
        std::lock_guard lock(mutex_);
        collect(walk, 0, "");
        // A statement left on a row would hold its read transaction open.
        sqlite3_reset(walk.index->firstKey.get());
        sqlite3_reset(walk.index->rowsFrom.get());
    }
    if (walk.failed)
        return std::nullopt;

    // The walk only narrows the search; LIKE's own matcher decides, as in the query.
    std::string pattern = entered;
    std::replace(pattern.begin(), pattern.end(), '*', '_');
    std::erase_if(walk.found, [&](const Match& match) {
        return sqlite3_strlike(pattern.c_str(), match.word.c_str(), 0);
    });
    if (!letters.empty() && isJoker(letters.front())) {
        std::sort(walk.found.begin(), walk.found.end(),
                  [](const Match& a, const Match& b) { return a.rowid < b.rowid; });
    } else {
        // NOCASE's order, for text without NUL.
        std::sort(walk.found.begin(), walk.found.end(), [](const Match& a, const Match& b) {
            return sqlite3_stricmp(a.word.c_str(), b.word.c_str()) < 0;
        });
    }
    std::stable_sort(walk.found.begin(), walk.found.end(),
                     [](const Match& a, const Match& b) { return a.isPopular > b.isPopular; });
    std::vector<std::string> words;
    words.reserve(walk.found.size());
    for (Match& match : walk.found)
        words.push_back(std::move(match.word));
    return words;
}

// Extends the prefix by the letters up to the next joker. A joker with a known letter somewhere after it is
// tried with every letter the keys of that length have in its place (one seek each, skipping the keys in
// between); when no known letter follows, every row under the prefix is a match.
void WordCheck::collect(Walk& walk, size_t from, std::string prefix) {
    size_t next = from;
    for (; next < walk.letters.size() && walk.letters[next] != joker; ++next)
        prefix += walk.letters[next];
    bool knownLetterFollows = std::any_of(walk.letters.begin() + static_cast<long>(next), walk.letters.end(),
                                          [](const std::string& letter) { return letter != joker; });
    if (!knownLetterFollows) {
        addRowsUnder(walk, prefix);
        return;
    }
    std::optional<std::string> bound = prefix;
    while (bound && !walk.failed) {
        std::optional<std::string> key = firstKeyFrom(walk, *bound, prefix);
        // The second test stops at a key shorter than its length says.
        if (!key || key->size() == prefix.size())
            return;
        std::string withLetter =
            prefix + engine::utf8Split(std::string_view(foldCase(*key)).substr(prefix.size())).front();
        collect(walk, next + 1, withLetter);
        bound = successor(withLetter);
    }
}

std::optional<std::string> WordCheck::firstKeyFrom(Walk& walk, const std::string& bound,
                                                   const std::string& prefix) {
    sqlite3_stmt* statement = walk.index->firstKey.get();
    bindRange(statement, walk.letters.size(), bound, prefix);
    if (!step(statement, walk.failed))
        return std::nullopt;
    return columnText(statement, 0);
}

void WordCheck::addRowsUnder(Walk& walk, const std::string& prefix) {
    sqlite3_stmt* statement = walk.index->rowsFrom.get();
    bindRange(statement, walk.letters.size(), prefix, prefix);
    while (step(statement, walk.failed)) {
        walk.found.push_back(
            {columnText(statement, 1), sqlite3_column_int(statement, 2), sqlite3_column_int64(statement, 3)});
    }
}
