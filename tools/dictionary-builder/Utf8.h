#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dictionary {

// Code points of valid UTF-8 text; nothing when the bytes are not well-formed.
std::optional<std::u32string> decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view codePoints);

// Lower case for the scripts our languages use (Latin, Latin-1, Latin Extended-A, Cyrillic).
char32_t toLower(char32_t c);

}  // namespace dictionary
