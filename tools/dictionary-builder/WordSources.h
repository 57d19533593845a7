#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dictionary {

enum class ListFormat {
    plain,      // one word a line
    hunspell,   // a count line, then stems with optional "/flags" and tab-separated fields
    jsonArray,  // one JSON array of strings
};

// The entries of a word list, in file order; nothing when the file cannot be read or is not of the format.
std::optional<std::vector<std::string>> readWordList(const std::string& path, ListFormat format);

}  // namespace dictionary
