#include "engine/base/LetterCase.h"

#include "engine/base/Utf8.h"

namespace engine {

char32_t capitalLetter(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c == 0xDF)
        return 0x1E9E;  // capital sharp s
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;  // Latin-1 small letters
    if (c == 0xFF)
        return 0x178;  // ÿ
    if (c == 0x131)
        return U'I';  // dotless i
    if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {
        // Latin Extended-A alternates capital / small, with the parity flipped in two stretches.
        const bool oddStretch = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool small = oddStretch ? c % 2 == 0 : c % 2 == 1;
        return small ? c - 1 : c;
    }
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;  // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;  // ѐ..џ, ё among them
    return c;
}

std::string capitalLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const std::string& character : utf8Split(text)) {
        // Only letters that change are encoded anew: a malformed byte stays as it came.
        const char32_t letter = utf8Decode(character).front();
        const char32_t capital = capitalLetter(letter);
        out += capital == letter ? character : utf8Encode(capital);
    }
    return out;
}

}  // namespace engine
