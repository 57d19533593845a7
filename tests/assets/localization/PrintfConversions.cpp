/*
 * Splits format texts into their printf conversions and counts UTF-8 characters, so that
 * translations can be compared with the key list. One index moves through the text: after a % it
 * passes optional flags, width, precision and one l, then demands a conversion letter.
 */
#include "PrintfConversions.h"

namespace qm_test {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kConversions = "diouxXfFeEgGcs";

}  // namespace

std::optional<std::vector<std::string>> printfConversions(std::string_view text) {
    std::vector<std::string> conversions;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < text.size() && text[i] == '%') {
            ++i;
            continue;
        }
        while (i < text.size() && kFlags.find(text[i]) != std::string_view::npos)
            ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && isDigit(text[i]))
                ++i;
        }
        if (i < text.size() && text[i] == 'l')
            ++i;
        // Anything else here, or the end of the text, rejects the whole text, and conversions
        // already found are dropped.
        if (i >= text.size() || kConversions.find(text[i]) == std::string_view::npos)
            return std::nullopt;
        ++i;
        conversions.emplace_back(text.substr(start, i - start));
    }
    return conversions;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx, so "ö", bytes C3 B6, counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++length;
    }
    return length;
}

}  // namespace qm_test
