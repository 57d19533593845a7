#include <string>
#include <unordered_map>

#include "game/app/TextFormat.h"
#include "game/words/LanguageManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

// Any localisation file is either taken as a flat object of texts or refused with the old texts
// kept; every text it brings can then be used as a format without harm.
QM_FUZZ_TARGET(localization_loader) {
    std::unordered_map<std::string, std::string> texts = {{"OLD", "kept"}};
    if (!localizationTextsFromJson(fuzzText(data, size), texts)) {
        fuzzRequire(texts.size() == 1 && texts.at("OLD") == "kept", "a refused file keeps the old texts");
        return;
    }
    for (const auto& [key, value] : texts) {
        formatText(value, {12, key, 0.5});
        formatText(value, {});
    }
}
