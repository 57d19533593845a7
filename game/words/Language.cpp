/*
 * Answers what the game needs to know about a language from one table and a few switches: code,
 * name, file names, word-list address, plural form and accent folding. The functions keep no
 * state; the file names all derive from languageCode, and table lookups go through info.
 * languagePartName asks LanguageManager for a text, while LanguageManager calls back here for its
 * file name, plural forms and folding, so the two depend on each other.
 */
#include "game/words/Language.h"

#include <array>
#include <map>

#include "game/words/LanguageManager.h"

namespace {

struct LanguageInfo {
    const char* code;
    const char* name;
    const char* cloudWordsFileId;
};

// Indexed by the number of the Language value, so the rows must keep the enum's order, and a new
// language needs both a row at its own number and a larger array size.
const std::array<LanguageInfo, 6> languageTable = {{
    {"ru", "Русский", QM_CLOUD_WORDS_FILE_ID_RU},
    {"en", "English", QM_CLOUD_WORDS_FILE_ID_EN},
    {"es", "Español", QM_CLOUD_WORDS_FILE_ID_ES},
    {"pt", "Português", QM_CLOUD_WORDS_FILE_ID_PT},
    {"fr", "Français", QM_CLOUD_WORDS_FILE_ID_FR},
    {"de", "Deutsch", QM_CLOUD_WORDS_FILE_ID_DE},
}};

// Settings reach Language by a plain cast from stored integers, so the index is checked here: 7 or
// -3 both land on row 0.
const LanguageInfo& info(Language language) {
    const int index = static_cast<int>(language);
    return languageTable[index >= 0 && index < static_cast<int>(languageTable.size()) ? index : 0];
}

using FoldingMap = std::map<std::string, std::string>;

// Keys are lower-case letters, so a capital "Á" is not found and stays; "ñ" has no entry and
// remains a letter of its own.
const FoldingMap spanishFolding = {{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ü", "u"}};

const FoldingMap portugueseFolding = {{"á", "a"}, {"â", "a"}, {"ã", "a"}, {"à", "a"}, {"ç", "c"}, {"é", "e"},
                                      {"ê", "e"}, {"í", "i"}, {"ó", "o"}, {"ô", "o"}, {"õ", "o"}, {"ú", "u"}};

// "æ" and "œ" become two letters, so a folded result can be longer than one letter.
const FoldingMap frenchFolding = {{"â", "a"}, {"à", "a"}, {"ç", "c"},  {"é", "e"}, {"ê", "e"}, {"è", "e"},
                                  {"ë", "e"}, {"î", "i"}, {"ï", "i"},  {"ô", "o"}, {"û", "u"}, {"ù", "u"},
                                  {"ü", "u"}, {"ÿ", "y"}, {"æ", "ae"}, {"œ", "oe"}};

const FoldingMap* foldingMap(Language language) {
    switch (language) {
        case Language::es:
            return &spanishFolding;
        case Language::pt:
            return &portugueseFolding;
        case Language::fr:
            return &frenchFolding;
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<Language> languageAllValues(LanguagePart) {
    return {Language::ru, Language::en, Language::es, Language::pt, Language::fr, Language::de};
}

std::string languageCode(Language language) {
    return info(language).code;
}

std::string languageName(Language language) {
    return info(language).name;
}

std::string languageLocalizationFileName(Language language) {
    return languageCode(language) + ".json";
}

std::string languageDataBaseFileName(Language language) {
    return languageCode(language) + ".db";
}

std::string languageLocalWordsFileName(Language language) {
    return languageCode(language) + "_words.txt";
}

// Without a host or a file id there is no usable address; the empty result makes
// NetworkManager::send fail the request without touching the network.
std::string languageCloudWordsFileId(Language language) {
    const std::string host = QM_CLOUD_WORDS_HOST;
    const std::string fileId = info(language).cloudWordsFileId;
    if (host.empty() || fileId.empty())
        return {};
    return host + "/uc?export=download&id=" + fileId;
}

std::string languagePartName(LanguagePart part) {
    return LanguageManager::getString(part == LanguagePart::game ? "LANGUAGE_PART_GAME"
                                                                 : "LANGUAGE_PART_APP");
}

std::string countLocalizationKeySuffix(CountLocalization form) {
    switch (form) {
        case CountLocalization::MANY:
            return "MANY";
        case CountLocalization::OTHER:
            return "OTHER";
        default:
            return "ONE";
    }
}

// Outside Russian only 1 is ONE, so 0 is MANY. In Russian the last digit decides, except for 11 to
// 14: 21 is ONE, 23 is OTHER, while 5, 11 and 13 are MANY. The code is compared as a std::string
// so that the characters count, not the pointers.
CountLocalization countLocalizationLangAndCount(Language language, int count) {
    if (info(language).code != std::string("ru")) {
        return count == 1 ? CountLocalization::ONE : CountLocalization::MANY;
    }
    const int r10 = count % 10;
    const int r100 = count % 100;
    if (r10 == 1 && r100 != 11)
        return CountLocalization::ONE;
    if (r10 >= 2 && r10 <= 4 && (r100 < 12 || r100 > 14))
        return CountLocalization::OTHER;
    return CountLocalization::MANY;
}

Language languageForDeviceLanguage(engine::LanguageType deviceLanguage) {
    switch (deviceLanguage) {
        case engine::LanguageType::French:
            return Language::fr;
        case engine::LanguageType::Spanish:
            return Language::es;
        case engine::LanguageType::Russian:
        case engine::LanguageType::Ukrainian:
        case engine::LanguageType::Belarusian:
            return Language::ru;
        case engine::LanguageType::Portuguese:
            return Language::pt;
        default:
            return Language::en;
    }
}

// The whole string is looked up as one letter, so a word such as "été" passes unchanged; callers
// must split words first.
void languageReplaceLetterIfNeeded(Language language, std::string& letter) {
    const FoldingMap* folding = foldingMap(language);
    if (!folding)
        return;
    auto found = folding->find(letter);
    if (found != folding->end())
        letter = found->second;
}
