#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/words/Language.h"

// Keeps the two language settings and the interface texts of the interface language.
class LanguageManager {
  public:
    static LanguageManager* getInstance();
    // Drops the manager; the next use builds it again from the stored settings.
    static void resetInstance();

    // The interface text of the key; "" when it is missing.
    static std::string getString(const std::string& key);
    // The text of the key's plural form for the count ("KEY_ONE", "KEY_MANY" or "KEY_OTHER").
    static std::string getString(const std::string& key, int count);

    Language getLanguage(LanguagePart part) const;
    // Sets, stores and reports the setting; the interface part also reloads the texts.
    void setLanguage(Language language, LanguagePart part);
    // Loads the texts of the interface language. A file that is missing, not JSON, not an object or holds
    // no text is refused and the texts already loaded stay; members that are no text are skipped and
    // reported with their count.
    void setupLocalization();
    std::string getStringForKey(const std::string& key) const;
    // Folds an accented letter of the game language to its plain letter(s).
    void replaceLetterIfNeeded(std::string& letter) const;

  private:
    LanguageManager();

    std::unordered_map<std::string, std::string> localizationDocument_;
    std::map<LanguagePart, Language> languages_;
};

// The device's language as a game language; the same answer for both parts.
Language languagePartDefaultLanguage(LanguagePart part);

// Reads the texts of a flat JSON object; members that are no text are skipped and counted in skipped (when
// given). False, with texts untouched, when the text is no object or holds no text.
bool localizationTextsFromJson(const std::string& text, std::unordered_map<std::string, std::string>& texts,
                               int* skipped = nullptr);
