/*
 * Reads a word list into strings in file order, either line by line or by parsing the whole file
 * as one JSON array. The JSON functions nest, from array to string to escape to hex digits, and
 * share one index into the text that each moves past what it has consumed. A failure at any depth
 * discards the whole list rather than returning part of it. Raw bytes outside escapes are passed
 * on without a check that they are valid UTF-8.
 */
#include "WordSources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "Utf8.h"

namespace dictionary {
namespace {

// On success i ends just after the four digits; on a bad digit it stays there, which is harmless
// because the callers then give up. "00e9" gives 0xE9.
std::optional<char32_t> readHex4(std::string_view text, size_t& i) {
    if (i + 4 > text.size())
        return std::nullopt;
    char32_t unit = 0;
    for (size_t end = i + 4; i < end; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

// The code point of a "\u" escape whose "u" is at i, joining a surrogate pair.
std::optional<char32_t> readEscapedCodePoint(std::string_view text, size_t& i) {
    ++i;
    const auto unit = readHex4(text, i);
    // The low half of a surrogate pair cannot come first.
    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF))
        return std::nullopt;
    if (*unit < 0xD800 || *unit > 0xDBFF)
        return unit;
    if (text.substr(i, 2) != "\\u")
        return std::nullopt;
    i += 2;
    const auto low = readHex4(text, i);
    if (!low || *low < 0xDC00 || *low > 0xDFFF)
        return std::nullopt;
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

// The JSON string whose opening quote is at i; i ends after its closing quote.
std::optional<std::string> readJsonString(std::string_view text, size_t& i) {
    if (i >= text.size() || text[i] != '"')
        return std::nullopt;
    std::string out;
    for (++i; i < text.size();) {
        const char c = text[i++];
        if (c == '"')
            return out;
        // JSON wants control characters escaped. The second test rejects a backslash at the very
        // end, so text[i] below is in range.
        if (static_cast<unsigned char>(c) < 0x20 || (c == '\\' && i >= text.size()))
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        const char escaped = text[i];
        if (escaped == 'u') {
            // i still points at the "u" here, as the helper expects; the helper moves it past the
            // digits.
            const auto codePoint = readEscapedCodePoint(text, i);
            if (!codePoint)
                return std::nullopt;
            out += encodeUtf8(std::u32string_view(&*codePoint, 1));
            continue;
        }
        ++i;
        // The two strings run in parallel: "n" is at index 5 of the first, and the newline is at
        // index 5 of the second.
        constexpr std::string_view escapes = "\"\\/bfnrt";
        constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
        const size_t which = escapes.find(escaped);
        if (which == std::string_view::npos)
            return std::nullopt;
        out += meanings[which];
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> parseJsonStringArray(std::string_view text) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < text.size() && std::string_view(" \t\r\n").find(text[i]) != std::string_view::npos)
            ++i;
    };
    // Consumes the character only when it is next; the white space before it is skipped either
    // way.
    auto take = [&](char c) {
        skipSpace();
        if (i >= text.size() || text[i] != c)
            return false;
        ++i;
        return true;
    };
    if (!take('['))
        return std::nullopt;
    std::vector<std::string> entries;
    // The empty array is settled here, so inside the loop a string must follow every comma and
    // ["a",] is refused.
    if (!take(']')) {
        do {
            skipSpace();
            auto entry = readJsonString(text, i);
            if (!entry)
                return std::nullopt;
            entries.push_back(std::move(*entry));
        } while (take(','));
        if (!take(']'))
            return std::nullopt;
    }
    skipSpace();
    // Only white space may follow the closing bracket.
    if (i != text.size())
        return std::nullopt;
    return entries;
}

}  // namespace

std::optional<std::vector<std::string>> readWordList(const std::string& path, ListFormat format) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    if (format == ListFormat::jsonArray) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::nullopt;
        return parseJsonStringArray(text);
    }
    std::vector<std::string> entries;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // The first line of a hunspell file is dropped whatever it holds, so a file without a
        // count line would lose its first stem.
        const bool countLine = first && format == ListFormat::hunspell;
        first = false;
        if (countLine)
            continue;
        // "house/SM" is cut to 5 characters. With no separator the search returns npos, the
        // largest size, and min keeps the whole line.
        if (format == ListFormat::hunspell)
            line.resize(std::min(line.size(), line.find_first_of("/\t ")));
        // The file is opened in binary mode, so CRLF line ends can leave a "\r" here.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // A leading byte-order mark would hide the first word.
        if (entries.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (!line.empty())
            entries.push_back(line);
    }
    // getline also stops on a read error, and a list cut short must not pass for a complete one.
    if (in.bad())
        return std::nullopt;
    return entries;
}

}  // namespace dictionary
