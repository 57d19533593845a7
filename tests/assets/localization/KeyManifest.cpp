/*
 * Turns the text-key list into entries and error messages, line by line. Text from # on is
 * dropped, the first word must be a key name, and each further word is a conversion starting with
 * % or a max= limit. A line with a bad word yields numbered errors and no entry, and reading goes
 * on with the next line.
 */
#include "KeyManifest.h"

#include <charconv>
#include <sstream>

namespace qm_test {
namespace {

bool isKeyName(std::string_view word) {
    if (word.empty() || word[0] < 'A' || word[0] > 'Z')
        return false;
    for (const char c : word) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

}  // namespace

KeyManifest parseKeyManifest(std::string_view text) {
    KeyManifest manifest;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        const auto fail = [&](const std::string& why) {
            manifest.errors.push_back("line " + std::to_string(number) + ": " + why);
        };
        if (!isKeyName(word)) {
            fail("not a key name: " + word);
            continue;
        }
        ManifestKey entry{word, {}, std::nullopt};
        bool ok = true;
        while (words >> word) {
            if (word.starts_with('%')) {
                // Kept as written; whether it is one valid conversion is not checked here.
                entry.conversions.push_back(word);
            } else if (word.starts_with("max=")) {
                std::size_t value = 0;
                const auto* first = word.data() + 4;
                const auto* last = word.data() + word.size();
                const auto [end, error] = std::from_chars(first, last, value);
                // from_chars stops at the first non-digit, so "max=12x" reads 12 but leaves end
                // short of last and is refused.
                if (error != std::errc{} || end != last || value == 0) {
                    fail("bad length limit: " + word);
                    // Only the flag is set, so the remaining words are still checked and one line
                    // can report several errors.
                    ok = false;
                }
                entry.maxLength = value;
            } else {
                fail("unknown item: " + word);
                ok = false;
            }
        }
        if (ok)
            manifest.keys.push_back(std::move(entry));
    }
    return manifest;
}

}  // namespace qm_test
