#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers that work on whole characters. A byte that does not start a well-formed sequence counts as
// one character of its own (decoded as U+FFFD), so malformed text never loses or merges bytes.
size_t utf8Length(std::string_view text);
std::vector<std::string> utf8Split(std::string_view text);
std::u32string utf8Decode(std::string_view text);
std::string utf8Encode(char32_t codePoint);
std::string utf8Encode(std::u32string_view codePoints);

}  // namespace engine
