#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm_test {

// One line of keys.txt: a text key, the printf conversions its text holds, and optionally the
// longest text (in characters) its label has room for.
struct ManifestKey {
    std::string key;
    std::vector<std::string> conversions;
    std::optional<std::size_t> maxLength;
};

struct KeyManifest {
    std::vector<ManifestKey> keys;
    std::vector<std::string> errors;  // lines that could not be read, with their numbers
};

KeyManifest parseKeyManifest(std::string_view text);

}  // namespace qm_test
