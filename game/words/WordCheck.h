#pragma once

#include <sqlite3.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The word check served from two indexes of the words of each length, one in case-blind order of the words
// and one of the words read backwards. The check walks the one whose end of the entered word holds more
// known letters, so one joker ("*", any one letter) costs a few index seeks instead of a scan of the whole
// table. It answers exactly as the LIKE query does on the same database. One caller at a time uses its
// statements; the connection must outlive it.
class WordCheck {
  public:
    // Null when the database lacks the indexes the walk and its order rely on; LIKE then answers.
    static std::unique_ptr<WordCheck> create(sqlite3* database);
    WordCheck(const WordCheck&) = delete;
    WordCheck& operator=(const WordCheck&) = delete;

    // The words the entered word matches, popular first. Words of equal popularity come in case-blind word
    // order, or in table order when the entered word begins with a joker: the orders LIKE has always
    // answered in (from the word index when the first letter is known, from a table scan otherwise).
    // Nothing for text it does not serve: malformed UTF-8, or a LIKE wildcard or escape character in it.
    std::optional<std::vector<std::string>> matches(const std::string& entered);

  private:
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // One index: the first key, and every row, of one length between a bound and the end of a prefix.
    struct Index {
        Statement firstKey;
        Statement rowsFrom;
    };
    struct Match {
        std::string word;
        int isPopular = 0;
        sqlite3_int64 rowid = 0;
    };
    struct Walk {
        Index* index = nullptr;
        // The entered letters in the index's reading direction, capitals folded.
        std::vector<std::string> letters;
        std::vector<Match> found;
        bool failed = false;
    };

    WordCheck() = default;

    void collect(Walk& walk, size_t from, std::string prefix);
    std::optional<std::string> firstKeyFrom(Walk& walk, const std::string& bound, const std::string& prefix);
    void addRowsUnder(Walk& walk, const std::string& prefix);

    std::mutex mutex_;
    Index forward_;
    Index backward_;
};
