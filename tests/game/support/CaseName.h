#pragma once

#include <cctype>
#include <string>

namespace game_testing {

// A short, plain label for a table case, safe inside a test name.
inline std::string caseName(const std::string& text) {
    std::string name;
    for (char c : text.substr(0, 32))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name.empty() ? "empty" : name;
}

}  // namespace game_testing
