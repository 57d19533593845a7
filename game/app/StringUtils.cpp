/*
 * Splits, joins, searches and replaces text by whole UTF-8 symbols, and reads numbers from the
 * start of a string. The split, search and replace functions walk the list from
 * stringSplitOnSymbols, so a pattern longer than one symbol matches nothing. The number readers
 * share skipLeadingSpace and give 0 when no number is found.
 */
#include "game/app/StringUtils.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

#include "engine/base/Utf8.h"

namespace {

std::string_view skipLeadingSpace(const std::string& text) {
    std::string_view view(text);
    // isspace is undefined for negative values, which the bytes of non-ASCII text can be where
    // char is signed; hence the cast.
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    return view;
}

}  // namespace

std::vector<std::string> stringSplitOnSymbols(const std::string& text) {
    return engine::utf8Split(text);
}

std::vector<std::string> stringSplit(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::string current;
    for (const std::string& symbol : stringSplitOnSymbols(text)) {
        if (symbol == separator) {
            pieces.push_back(std::move(current));
            // A moved-from string has no specified content, so it is cleared before the next piece
            // is collected.
            current.clear();
        } else {
            current += symbol;
        }
    }
    if (!current.empty())
        pieces.push_back(std::move(current));
    return pieces;
}

std::string stringsJoin(const std::vector<std::string>& items, const std::string& separator) {
    std::string joined;
    for (const std::string& item : items) {
        // Tests the result, not the position: with "," the items "", "a" give "a", while "a", "",
        // "b" give "a,,b".
        if (!joined.empty())
            joined += separator;
        joined += item;
    }
    return joined;
}

bool stringContainsSymbol(const std::string& text, const std::string& symbol) {
    for (const std::string& each : stringSplitOnSymbols(text)) {
        if (each == symbol)
            return true;
    }
    return false;
}

std::string stringReplaceSubstrings(const std::string& text, const std::string& what,
                                    const std::string& with) {
    std::string result;
    result.reserve(text.size());
    for (const std::string& symbol : stringSplitOnSymbols(text)) {
        result += symbol == what ? with : symbol;
    }
    return result;
}

int stringToInt(const std::string& text) {
    std::string_view view = skipLeadingSpace(text);
    bool negative = false;
    if (!view.empty() && (view.front() == '+' || view.front() == '-')) {
        negative = view.front() == '-';
        view.remove_prefix(1);
    }
    int64_t value = 0;
    for (char c : view) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // One past INT_MAX is still let through so that "-2147483648" is read exactly. Stopping
        // beyond it keeps value far from overflowing 64 bits, however many digits follow.
        if (value > int64_t{INT_MAX} + 1)
            break;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float stringToFloat(const std::string& text) {
    std::string_view view = skipLeadingSpace(text);
    if (!view.empty() && view.front() == '+') {
        view.remove_prefix(1);
        // from_chars takes a '-' but no '+', so the plus is removed by hand; without this check
        // "+-5" would be read as -5.
        if (!view.empty() && view.front() == '-')
            return 0;
    }
    float value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc())
        return 0;
    return value;
}

std::string StringsUtils::getValueIntervalString(int value, int interval) {
    if (interval <= 0)
        return std::to_string(value) + "-" + std::to_string(value);
    // Integer division drops the remainder: 123 / 100 * 100 is 100. The wide type keeps lower +
    // interval from overflowing near INT_MAX.
    const long long lower = static_cast<long long>(value / interval) * interval;
    return std::to_string(lower) + "-" + std::to_string(lower + interval);
}
