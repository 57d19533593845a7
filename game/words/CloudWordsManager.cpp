/*
 * Keeps an extra word list for each game language, downloaded and mirrored in a local file, and
 * answers lookups from memory. Each reply is cleaned, then either saved and used or replaced by
 * the saved file. Lookups go by length first and then letter by letter, with * as a joker. Offered
 * words are stored as JSON in the user defaults until they turn up in a list.
 */
#include "game/words/CloudWordsManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "game/app/Constants.h"
#include "game/app/Json.h"
#include "game/app/StringUtils.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/VectorUtils.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/NetworkManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Kept apart from getInstance so that a late reply can see whether a manager exists without
// creating one.
std::unique_ptr<CloudWordsManager>& instanceSlot() {
    static std::unique_ptr<CloudWordsManager> instance;
    return instance;
}

// Tells the replies of a dropped manager from those of the current one.
int& generation() {
    static int value = 0;
    return value;
}

std::string wordsFilePath(Language language) {
    return engine::FileUtils::instance().getWritablePath() + languageLocalWordsFileName(language);
}

// Bytes of the UTF-8 character that starts with the byte; lists hold valid UTF-8 only.
size_t letterBytes(unsigned char lead) {
    if (lead < 0xc0)
        return 1;
    if (lead < 0xe0)
        return 2;
    if (lead < 0xf0)
        return 3;
    return 4;
}

// The entered letters against a list word of as many letters: each equal byte for byte, or the joker.
bool lettersMatch(const std::vector<std::string>& entered, const std::string& candidate) {
    size_t offset = 0;
    for (const std::string& letter : entered) {
        // The caller passes only candidates with as many characters as there are entered letters,
        // which keeps the offset inside the word.
        const size_t bytes = letterBytes(static_cast<unsigned char>(candidate[offset]));
        if (letter != "*" && candidate.compare(offset, bytes, letter) != 0)
            return false;
        // The offset moves by the candidate's own character, so it stays right after a joker too.
        offset += bytes;
    }
    return true;
}

bool plainWordLine(const std::string& line) {
    // A line that does not survive decoding and encoding again is refused; letterBytes relies on
    // this.
    if (engine::utf8Encode(engine::utf8Decode(line)) != line)
        return false;
    // The angle brackets refuse the markup lines of a web page sent in place of a list. An empty
    // line passes.
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || byte == ' ' || byte == '<' || byte == '>';
    });
}

bool isLanguageCode(const std::string& code, Language& language) {
    for (Language candidate : languageAllValues(LanguagePart::game)) {
        if (languageCode(candidate) == code) {
            language = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string cloudWordsPlainLines(const std::string& text, int& skipped) {
    skipped = 0;
    std::string kept;
    kept.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        // A last line without a newline ends at the text's size; start then lands one past it and
        // ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (plainWordLine(text.substr(start, end - start))) {
            kept.append(text, start, end - start);
            if (end < text.size())
                kept.push_back('\n');
        } else {
            ++skipped;
        }
        start = end + 1;
    }
    return kept;
}

std::string cloudWordsWithoutCarriageReturns(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A carriage return elsewhere in a line stays, and plainWordLine then refuses that line as
        // holding a control character. This step must run before that filter, or each line ending
        // in a carriage return and newline would be refused.
        bool endsLine = i + 1 == text.size() || text[i + 1] == '\n';
        if (text[i] == '\r' && endsLine)
            continue;
        kept.push_back(text[i]);
    }
    return kept;
}

CloudWordsManager* CloudWordsManager::getInstance() {
    auto& instance = instanceSlot();
    if (!instance)
        instance.reset(new CloudWordsManager());
    return instance.get();
}

void CloudWordsManager::resetInstance() {
    instanceSlot().reset();
    ++generation();
}

void CloudWordsManager::connectDictionary() {
    // The manager is looked up at each call, not captured, so the lookup keeps working after
    // resetInstance.
    DatabaseManager::getInstance()->setCloudWordsLookup([](Language language, const std::string& word) {
        return CloudWordsManager::getInstance()->checkWord(language, word);
    });
}

CloudWordsManager::CloudWordsManager() {
    loadOffered();
}

void CloudWordsManager::reloadIfNeeded() {
    int now = TimeUtils::getSystemTimestamp();
    // After the period both kinds of answer are forgotten, so all languages are asked again.
    if (now - lastLoadTime_ > TIME_LIMIT::CLOUD_WORDS_LOAD_DELAY) {
        loadedLanguages_.clear();
        refusedLanguages_.clear();
    }
    const std::vector<Language> languages = languageAllValues(LanguagePart::game);
    // Each language is in at most one of the two sets, so their sizes can be added. If one of
    // three languages failed, the sum is 2 and the next call asks for all three again.
    const size_t answered = loadedLanguages_.size() + refusedLanguages_.size();
    if (answered == languages.size() || inFlight_ > 0)
        return;
    for (Language language : languages) {
        // Counted before the request goes out, so that even a reply arriving during the call finds
        // its request counted.
        ++inFlight_;
        NetworkManager::getInstance()->downloadWords(
            language, [language, sent = generation()](bool succeeded, const std::string& body) {
                // A reply from before a reset carries an older number and is dropped; otherwise it
                // would lower the new manager's count of open requests.
                if (sent == generation() && instanceSlot())
                    instanceSlot()->wordsArrived(language, succeeded, body);
            });
    }
}

void CloudWordsManager::wordsArrived(Language language, bool succeeded, const std::string& body) {
    --inFlight_;
    int skipped = 0;
    const std::string words = cloudWordsPlainLines(cloudWordsWithoutCarriageReturns(body), skipped);
    // Cleared for every reply and set again below only for an answer without words, which keeps
    // the loaded and refused sets apart.
    refusedLanguages_.erase(language);
    if (succeeded && words.empty())
        AnalyticsManager::logEvent(AnalyticsKey::error, "cloudWordsRefused", languageCode(language), skipped);
    else if (succeeded && skipped > 0)
        AnalyticsManager::logEvent(AnalyticsKey::error, "cloudWordsSkippedLines", languageCode(language),
                                   skipped);
    // Only a list with something in it overwrites the file, so a failed or refused reply leaves
    // the earlier list for the fallback below.
    if (succeeded && !words.empty()) {
        loadedLanguages_.insert(language);
        saveToFile(language, words);
        processWords(language, words);
    } else {
        loadedLanguages_.erase(language);
        // The service answered, but with no list: it is not asked again until the next period.
        if (succeeded)
            refusedLanguages_.insert(language);
        processWords(language, loadFromFile(language));
    }
    // The period starts when the last open request is answered, not when the requests are sent.
    if (inFlight_ == 0)
        lastLoadTime_ = TimeUtils::getSystemTimestamp();
}

void CloudWordsManager::processWords(Language language, const std::string& text) {
    auto& byLength = words_[language];
    // The new list replaces the old one instead of joining it, so words withdrawn from the list
    // disappear.
    byLength.clear();
    for (std::string& word : stringSplit(text, "\n")) {
        // The length must be taken before the move, which leaves the word's content unspecified.
        const size_t length = engine::utf8Length(word);
        byLength[length].push_back(std::move(word));
    }
}

void CloudWordsManager::saveToFile(Language language, const std::string& text) {
    engine::FileUtils::writeFileAtomically(wordsFilePath(language), text.data(), text.size());
}

std::string CloudWordsManager::loadFromFile(Language language) {
    engine::Bytes contents;
    if (!engine::FileUtils::readFile(wordsFilePath(language), contents))
        return "";
    int skipped = 0;
    // The file passes the same cleaning as a reply, so words in memory keep the same rules from
    // either source; the skipped count is not reported.
    return cloudWordsPlainLines(cloudWordsWithoutCarriageReturns(engine::stringFromBytes(contents)), skipped);
}

std::string CloudWordsManager::checkWord(Language language, const std::string& word) const {
    auto list = words_.find(language);
    if (list == words_.end())
        return "";
    const std::vector<std::string> entered = stringSplitOnSymbols(word);
    // The number of entered letters is looked up among the utf8Length keys made in processWords,
    // so both must count characters alike.
    auto sameLength = list->second.find(entered.size());
    if (sameLength == list->second.end())
        return "";
    // Gives back the list's word, not the entered one, which resolves jokers: c*t returns cat if
    // that is the first match in list order.
    for (const std::string& candidate : sameLength->second) {
        if (lettersMatch(entered, candidate))
            return candidate;
    }
    return "";
}

void CloudWordsManager::offerWord(const std::string& word) {
    // A word with a joker names no definite word, so it is neither logged nor stored.
    if (word.find('*') != std::string::npos)
        return;
    Language language = LanguageManager::getInstance()->getLanguage(LanguagePart::game);
    AnalyticsManager::logEvent(AnalyticsKey::offerWord, languageCode(language), word, 0);
    std::vector<std::string>& offered = offered_[language];
    // Repeated offers are logged each time but stored once for each language.
    if (std::find(offered.begin(), offered.end(), word) == offered.end())
        offered.push_back(word);
    saveOffered();
}

std::vector<std::string> CloudWordsManager::getOfferedAddedWords() {
    std::vector<std::string> added;
    for (auto& [language, offered] : offered_) {
        auto list = words_.find(language);
        if (list == words_.end())
            continue;
        // The loop runs over a copy because vectorErase changes the offered list on the way.
        const std::vector<std::string> lookedAt = offered;
        for (const std::string& word : lookedAt) {
            auto sameLength = list->second.find(engine::utf8Length(word));
            if (sameLength != list->second.end() &&
                std::find(sameLength->second.begin(), sameLength->second.end(), word) !=
                    sameLength->second.end()) {
                // A reported word leaves the offered list, so the next call does not return it
                // again unless it is offered anew.
                added.push_back(word);
                vectorErase(offered, word);
            }
        }
    }
    if (!added.empty())
        saveOffered();
    return added;
}

void CloudWordsManager::loadOffered() {
    const std::string stored =
        UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::offeredWordsJson, "");
    rapidjson::Document document;
    // A missing or unreadable value leaves the manager with no offered words.
    if (!jsonParse(stored, document) || !document.IsObject())
        return;
    for (const auto& member : std::as_const(document).GetObject()) {
        Language language;
        // Members with an unknown code or without an array are passed over, and the next save
        // drops them, since it writes only what was loaded or offered.
        if (!isLanguageCode(std::string(member.name.GetString(), member.name.GetStringLength()), language) ||
            !member.value.IsArray())
            continue;
        std::vector<std::string> words;
        for (const auto& element : member.value.GetArray()) {
            if (element.IsString())
                words.emplace_back(element.GetString(), element.GetStringLength());
        }
        offered_[language] = std::move(words);
    }
}

// Writes an object with one member per language, its code naming an array of words, which is the
// shape loadOffered reads.
void CloudWordsManager::saveOffered() {
    rapidjson::Document document;
    document.SetObject();
    auto& allocator = document.GetAllocator();
    for (const auto& [language, words] : offered_) {
        rapidjson::Value list(rapidjson::kArrayType);
        for (const std::string& word : words)
            list.PushBack(
                rapidjson::Value(word.c_str(), static_cast<rapidjson::SizeType>(word.size()), allocator),
                allocator);
        const std::string code = languageCode(language);
        // Passing the allocator makes RapidJSON copy the code, a local string that ends with this
        // pass while the document is written only after the loop.
        document.AddMember(
            rapidjson::Value(code.c_str(), static_cast<rapidjson::SizeType>(code.size()), allocator), list,
            allocator);
    }
    UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::offeredWordsJson,
                                                       jsonWriteCompact(document));
}
