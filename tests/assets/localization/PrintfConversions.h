#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm_test {

// The printf conversions of a format text in order ("%d", "%.0f", "%s"), without "%%".
// Empty when a "%" starts nothing the game's formats may hold (a stray "%", "%n", "*" widths,
// positional arguments).
std::optional<std::vector<std::string>> printfConversions(std::string_view text);

// Number of UTF-8 characters (bytes that are not continuation bytes).
std::size_t utf8Length(std::string_view text);

}  // namespace qm_test
