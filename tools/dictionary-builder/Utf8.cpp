/*
 * Converts between UTF-8 bytes and code points, and lowers case by arithmetic on the code point,
 * so the result does not depend on the locale. The decoder is strict and gives up on the first
 * malformed sequence, while the encoder writes whatever code point it is handed without checking
 * it. No function keeps state between calls.
 */
#include "Utf8.h"

namespace dictionary {

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence sits at i + extra and must lie inside the text. In a
        // 5-byte text ending in 0xC3, i is 4 and extra is 1, so 5 >= 5 rejects it before the loop
        // below reads past the end.
        if (i + extra >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 89 gives 0x03, then (0x03 << 6) | 0x09 =
            // 0xC9.
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by the number of continuation bytes. A smaller value was written with more bytes
        // than it needs, as C0 80 for 0, and accepting it would give one character several
        // spellings.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

char32_t toLower(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    // 0xD7 is the multiplication sign, which sits among the capitals and has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;  // Latin-1 capitals
    // Must come before the Latin Extended-A block: 0x178 is even and would become 0x179 there.
    if (c == 0x178)
        return 0xFF;  // Ÿ
    // The three excluded code points have no small letter right after them, so they fall through
    // to the end unchanged.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149) {
        // Latin Extended-A alternates capital / small, with the parity flipped in two stretches.
        const bool oddStretch = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // In the odd stretches 0x141 becomes 0x142; elsewhere 0x152 becomes 0x153.
        if (oddStretch ? (c % 2 == 1) : (c % 2 == 0))
            return c + 1;
        return c;
    }
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;  // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;  // Ѐ..Џ, Ё among them
    if (c == 0x1E9E)
        return 0xDF;  // capital sharp s
    return c;
}

}  // namespace dictionary
