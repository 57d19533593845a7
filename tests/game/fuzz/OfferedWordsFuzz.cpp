#include <algorithm>
#include <set>
#include <utility>

#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/Language.h"
#include "game/words/LanguageManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

const std::string OFFERED = "зорька";

std::string storedOffers() {
    return UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::offeredWordsJson, "");
}

// Launches a manager over the stored record and offers a word, which stores the record again.
void offerAfterLaunch() {
    CloudWordsManager::resetInstance();
    CloudWordsManager::getInstance()->offerWord(OFFERED);
}

}  // namespace

// Any stored record of offered words: the next offer writes an object of one list of texts per game
// language, the new word in the game language's list, and that record reads back unchanged.
QM_FUZZ_TARGET(offered_words) {
    useScratchDataFolder();
    UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::offeredWordsJson,
                                                       fuzzText(data, size));
    offerAfterLaunch();
    const std::string written = storedOffers();

    rapidjson::Document document;
    fuzzRequire(jsonParse(written, document) && document.IsObject(), "the record is a JSON object");
    const std::string gameLanguage =
        languageCode(LanguageManager::getInstance()->getLanguage(LanguagePart::game));
    std::set<std::string> codes;
    for (const auto& member : std::as_const(document).GetObject()) {
        const std::string code(member.name.GetString(), member.name.GetStringLength());
        fuzzRequire(codes.insert(code).second, "each language once");
        const auto languages = languageAllValues(LanguagePart::game);
        fuzzRequire(std::any_of(languages.begin(), languages.end(),
                                [&code](Language language) { return languageCode(language) == code; }),
                    "members are game languages");
        fuzzRequire(member.value.IsArray(), "each list is an array");
        bool offered = false;
        for (const auto& word : member.value.GetArray()) {
            fuzzRequire(word.IsString(), "each word is a text");
            offered = offered || std::string(word.GetString(), word.GetStringLength()) == OFFERED;
        }
        if (code == gameLanguage)
            fuzzRequire(offered, "the game language's list holds the offered word");
    }
    fuzzRequire(codes.count(gameLanguage) == 1, "the game language has its list");

    offerAfterLaunch();
    fuzzRequire(storedOffers() == written, "the written record reads back unchanged");
}
