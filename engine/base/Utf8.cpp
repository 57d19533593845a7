/*
 * Walks UTF-8 text one character at a time to count, split or decode it, and encodes code points
 * back to bytes. The three reading functions share one walk, so they agree on where each character
 * begins and ends. Malformed bytes come out of that walk one by one as U+FFFD. Encoding a string
 * is the single code point encoder applied in turn.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length in bytes of the well-formed sequence starting at text[i] (0 when malformed), and its code point.
size_t sequenceAt(std::string_view text, size_t i, char32_t& codePoint) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        // The smallest code point that needs this length; the final check uses it to reject
        // overlong forms. C0 80 decodes to 0, which is below 0x80, so it is malformed.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop below, which reads the continuation bytes without a bounds check.
    // A sequence cut off by the end of the text is malformed.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six low bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

// Calls visit(bytes, codePoint) for every character.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit&& visit) {
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        size_t length = sequenceAt(text, i, codePoint);
        if (length == 0) {
            // Only one byte is consumed, so a good character right after a broken one is still
            // found: E2 82 41 gives U+FFFD, U+FFFD, 'A'.
            visit(text.substr(i, 1), kReplacement);
            ++i;
        } else {
            visit(text.substr(i, length), codePoint);
            i += length;
        }
    }
}

}  // namespace

size_t utf8Length(std::string_view text) {
    size_t count = 0;
    forEachCharacter(text, [&](std::string_view, char32_t) { ++count; });
    return count;
}

std::vector<std::string> utf8Split(std::string_view text) {
    std::vector<std::string> characters;
    forEachCharacter(text, [&](std::string_view bytes, char32_t) { characters.emplace_back(bytes); });
    return characters;
}

std::u32string utf8Decode(std::string_view text) {
    std::u32string codePoints;
    forEachCharacter(text, [&](std::string_view, char32_t codePoint) { codePoints.push_back(codePoint); });
    return codePoints;
}

std::string utf8Encode(char32_t codePoint) {
    // Values UTF-8 cannot carry become U+FFFD before the length is chosen, so they are written as
    // EF BF BD.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = kReplacement;
    std::string out;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return out;
}

std::string utf8Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t codePoint : codePoints)
        out += utf8Encode(codePoint);
    return out;
}

}  // namespace engine
