#include <algorithm>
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

bool isPlainWord(const std::string& word) {
    return engine::utf8Encode(engine::utf8Decode(word)) == word &&
           std::none_of(word.begin(), word.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7f || byte == ' ' || byte == '<' || byte == '>';
           });
}

// Any word list, as downloaded and kept in its file: every line the manager keeps is a plain word that
// it then finds (itself, or with a joker first letter a word of its length); a list that keeps no line
// finds nothing. Words looked up with any bytes never trip it.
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

    int skipped = 0;
    const std::string kept = cloudWordsPlainLines(cloudWordsWithoutCarriageReturns(body), skipped);
    for (const std::string& word : lines(kept)) {
        if (word.empty())
            continue;
        fuzzRequire(isPlainWord(word), "only plain words are kept");
        const std::string found = manager->checkWord(Language::en, word);
        fuzzRequire(engine::utf8Length(found) == engine::utf8Length(word),
                    "a kept word finds a word of its length");
        if (word.find('*') == std::string::npos)
            fuzzRequire(found == word, "a kept word is found as itself");
        const std::vector<std::string> letters = engine::utf8Split(word);
        std::string joker = "*";
        for (size_t i = 1; i < letters.size(); ++i)
            joker += letters[i];
        fuzzRequire(!manager->checkWord(Language::en, joker).empty(), "a joker first letter finds a word");
    }
    for (const std::string& entered : lines(body)) {
        const std::string found = manager->checkWord(Language::en, entered);
        fuzzRequire(!kept.empty() || found.empty(), "a list that keeps no line finds nothing");
    }
}
