#include <fstream>

#include "engine/base/Utf8.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/Language.h"
#include "game/words/NetworkManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        found.push_back(text.substr(start, end - start));
    found.push_back(text.substr(start));
    return found;
}

}  // namespace

// Any word list, as downloaded and kept in its file: a list the manager takes finds each of its words
// (itself, or with a joker first letter a word of its length); a list it refuses finds nothing. Words
// looked up with any bytes never trip it.
QM_FUZZ_TARGET(cloud_words) {
    const std::string& folder = useScratchDataFolder();
    const std::string body = fuzzText(data, size);
    // With no address every download fails at once and the manager reads the list of the last one.
    NetworkManager::getInstance()->setAddresses({});
    std::ofstream(folder + languageLocalWordsFileName(Language::en), std::ios::binary | std::ios::trunc)
        << body;
    CloudWordsManager::resetInstance();
    CloudWordsManager* manager = CloudWordsManager::getInstance();
    manager->reloadIfNeeded();
    drainMainThread();
    fuzzRequire(manager->requestsInFlight() == 0, "every request is answered");

    const std::string list = cloudWordsWithoutCarriageReturns(body);
    const bool taken = cloudWordsLookLikeWordList(list);
    for (const std::string& word : lines(list)) {
        const std::string found = manager->checkWord(Language::en, word);
        if (!taken || word.empty()) {
            fuzzRequire(found.empty(), "a refused list finds nothing");
            continue;
        }
        fuzzRequire(engine::utf8Length(found) == engine::utf8Length(word),
                    "a found word has the entered length");
        if (word.find('*') == std::string::npos)
            fuzzRequire(found == word, "every word of a taken list is found as itself");
        const std::vector<std::string> letters = engine::utf8Split(word);
        std::string joker = "*";
        for (size_t i = 1; i < letters.size(); ++i)
            joker += letters[i];
        fuzzRequire(!manager->checkWord(Language::en, joker).empty(), "a joker first letter finds a word");
    }
    for (const std::string& entered : lines(body))
        manager->checkWord(Language::en, entered);
}
