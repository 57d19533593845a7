#include <cstdlib>
#include <string>
#include <unordered_map>

#include "game/app/TextFormat.h"
#include "game/words/LanguageManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

// Any localisation file is either taken as a flat object of texts or refused with the old texts
// kept; every text it brings can then be used as a format without harm.
void fuzzLocalizationLoader(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unordered_map<std::string, std::string> texts = {{"OLD", "kept"}};
    if (!localizationTextsFromJson(text, texts)) {
        if (texts.size() != 1 || texts.at("OLD") != "kept")
            std::abort();
        return;
    }
    for (const auto& [key, value] : texts) {
        formatText(value, {12, key, 0.5});
        formatText(value, {});
    }
}
