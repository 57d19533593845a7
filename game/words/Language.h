#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

// The six languages; every table answers a value outside 0..5 like ru.
enum class Language {
    ru = 0,
    en = 1,
    es = 2,
    pt = 3,
    fr = 4,
    de = 5,
};

// The two language settings: the dictionary's and the interface's.
enum class LanguagePart {
    game = 0,
    app = 1,
};

// Plural forms, chosen from a count by the interface language.
enum class CountLocalization {
    ONE = 0,
    MANY = 1,
    OTHER = 2,
};

std::vector<Language> languageAllValues(LanguagePart part);
std::string languageCode(Language language);
std::string languageName(Language language);
std::string languageLocalizationFileName(Language language);
std::string languageDataBaseFileName(Language language);
std::string languageLocalWordsFileName(Language language);
// The download address of the language's extra word list; empty when the build sets none.
std::string languageCloudWordsFileId(Language language);

// The localised title of the part's language picker.
std::string languagePartName(LanguagePart part);

std::string countLocalizationKeySuffix(CountLocalization form);
CountLocalization countLocalizationLangAndCount(Language language, int count);

// The game's language for the device's: French, Spanish, Russian (also Ukrainian and Belarusian) and
// Portuguese have their own; every other language, German included, counts as English.
Language languageForDeviceLanguage(engine::LanguageType deviceLanguage);

// Folds a single accented letter of es, pt or fr to its plain letter(s); anything else stays.
void languageReplaceLetterIfNeeded(Language language, std::string& letter);
