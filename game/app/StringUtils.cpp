#include "game/app/StringUtils.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 character at the start of the text, or 0 when it is not one.
size_t validSymbolLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondMin = 0xA0;  // overlong
        if (lead == 0xED)
            secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondMin = 0x90;  // overlong
        if (lead == 0xF4)
            secondMax = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < secondMin || second > secondMax)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i])))
            return 0;
    }
    return length;
}

std::string_view skipLeadingSpace(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    return view;
}

}  // namespace

std::vector<std::string> stringSplitOnSymbols(const std::string& text) {
    std::vector<std::string> symbols;
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t length = validSymbolLength(rest);
        if (length == 0)
            length = 1;
        symbols.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return symbols;
}

std::vector<std::string> stringSplit(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::string current;
    for (const std::string& symbol : stringSplitOnSymbols(text)) {
        if (symbol == separator) {
            pieces.push_back(std::move(current));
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
    const long long lower = static_cast<long long>(value / interval) * interval;
    return std::to_string(lower) + "-" + std::to_string(lower + interval);
}
