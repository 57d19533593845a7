#pragma once

#include <string>
#include <string_view>

namespace engine {

// Capitals for the scripts the game's languages are written in (Latin with Latin-1 and Latin Extended-A,
// Cyrillic). One character stays one character: "ß" becomes "ẞ", not "SS". Anything else, a malformed byte
// included, is kept as it is.
char32_t capitalLetter(char32_t c);
std::string capitalLetters(std::string_view text);

}  // namespace engine
