/*
 * Decides whether a word can be spelled from a set of letters, and offers the test to SQL. Both
 * sorted lists are read side by side: for each needed letter the available list moves on to the
 * first letter that is not smaller. A letter is used up once read.
 */
#include "game/words/CanCreate.h"

namespace {

// Hands out the pieces between "|" separators in order; an empty text has none, and a trailing
// separator gives no empty last piece.
class LetterReader {
  public:
    explicit LetterReader(std::string_view text) : rest_(text), finished_(text.empty()) {}

    bool next(std::string_view& letter) {
        if (finished_)
            return false;
        size_t bar = rest_.find('|');
        if (bar == std::string_view::npos) {
            letter = rest_;
            finished_ = true;
            return true;
        }
        letter = rest_.substr(0, bar);
        rest_.remove_prefix(bar + 1);
        finished_ = rest_.empty();
        return true;
    }

  private:
    std::string_view rest_;
    bool finished_;
};

std::string_view textArgument(sqlite3_value* value) {
    // The text must be fetched before the byte count, because SQLite may convert the value on the
    // way and change its size.
    const unsigned char* text = sqlite3_value_text(value);
    if (!text)
        return {};
    return std::string_view(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_value_bytes(value)));
}

}  // namespace

bool lettersCanCreate(std::string_view wordLetters, std::string_view availableLetters) {
    LetterReader word(wordLetters);
    LetterReader available(availableLetters);
    std::string_view needed;
    std::string_view offered;
    while (word.next(needed)) {
        // For b|d from a|b|c|d, a is passed over for b and c for d, so the word fits. For b|b from
        // a|b|c, the second b meets c; in a sorted list no b can follow, so the answer is no.
        do {
            if (!available.next(offered))
                return false;
        } while (offered < needed);
        if (offered != needed)
            return false;
    }
    return true;
}

void canCreate(sqlite3_context* context, int argumentCount, sqlite3_value** arguments) {
    if (argumentCount != 2) {
        sqlite3_result_null(context);
        return;
    }
    std::string_view wordLetters = textArgument(arguments[0]);
    std::string_view availableLetters = textArgument(arguments[1]);
    sqlite3_result_int(context, lettersCanCreate(wordLetters, availableLetters) ? 1 : 0);
}
