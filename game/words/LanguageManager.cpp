/*
 * Holds the two chosen languages and the map of interface texts, and keeps them in step with the
 * stored settings. The manager is built on first use from those settings; later changes go through
 * setLanguage, which stores and reports them and, for the interface part, reloads the map. The
 * static getString calls look texts up in that map through the shared instance.
 */
#include "game/words/LanguageManager.h"

#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "game/app/Json.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

const std::string LOCALIZATION_FOLDER = "localization";

// The holder is created on the first call, so other statics may use it during start-up. After
// resetInstance a pointer kept from getInstance is dangling; fetch it anew each time.
std::unique_ptr<LanguageManager>& instanceHolder() {
    static std::unique_ptr<LanguageManager> holder;
    return holder;
}

}  // namespace

bool localizationTextsFromJson(const std::string& text, std::unordered_map<std::string, std::string>& texts,
                               int* skipped) {
    rapidjson::Document document;
    if (!jsonParse(text, document) || !document.IsObject())
        return false;
    // Collected aside and moved over on success, so a refused file cannot leave the caller with
    // half-replaced texts.
    std::unordered_map<std::string, std::string> parsed;
    int notTexts = 0;
    for (const auto& member : std::as_const(document).GetObject()) {
        if (!member.value.IsString()) {
            ++notTexts;
            continue;
        }
        // The first of repeated keys wins, as a lookup walking the object would find it.
        parsed.try_emplace(std::string(member.name.GetString(), member.name.GetStringLength()),
                           std::string(member.value.GetString(), member.value.GetStringLength()));
    }
    // Written before the empty check: {"a": 1} returns false but still counts 1. When parsing
    // fails it is not written at all, so callers must set a starting value.
    if (skipped != nullptr)
        *skipped = notTexts;
    if (parsed.empty())
        return false;
    texts = std::move(parsed);
    return true;
}

Language languagePartDefaultLanguage(LanguagePart) {
    return languageForDeviceLanguage(engine::Device::instance().language());
}

LanguageManager* LanguageManager::getInstance() {
    auto& holder = instanceHolder();
    if (!holder)
        holder.reset(new LanguageManager());
    return holder.get();
}

void LanguageManager::resetInstance() {
    instanceHolder().reset();
}

// Nothing called from here may use getInstance: the holder stays empty until the constructor
// returns, so another manager would be built.
LanguageManager::LanguageManager() {
    auto* defaults = UserDefaultsManager::getInstance();
    const int gameLanguage = defaults->getIntValue(UserDefaultsItem::languageGame, -1);
    const int appLanguage = defaults->getIntValue(UserDefaultsItem::languageApp, -1);
    // -1 stands for a setting that was never stored. If either is absent, both are set from the
    // device, overwriting the one that was there.
    if (gameLanguage == -1 || appLanguage == -1) {
        setLanguage(languagePartDefaultLanguage(LanguagePart::game), LanguagePart::game);
        setLanguage(languagePartDefaultLanguage(LanguagePart::app), LanguagePart::app);
    } else {
        languages_[LanguagePart::game] = static_cast<Language>(gameLanguage);
        languages_[LanguagePart::app] = static_cast<Language>(appLanguage);
    }
    // Stored settings went into languages_ without setLanguage, so their texts are not loaded yet.
    setupLocalization();
}

std::string LanguageManager::getString(const std::string& key) {
    return getInstance()->getStringForKey(key);
}

// The count picks the text but is not written into it: "COINS" with 3 looks up "COINS_OTHER" in
// Russian and "COINS_MANY" in English.
std::string LanguageManager::getString(const std::string& key, int count) {
    LanguageManager* manager = getInstance();
    const CountLocalization form =
        countLocalizationLangAndCount(manager->getLanguage(LanguagePart::app), count);
    return manager->getStringForKey(key + "_" + countLocalizationKeySuffix(form));
}

Language LanguageManager::getLanguage(LanguagePart part) const {
    auto found = languages_.find(part);
    return found == languages_.end() ? Language::ru : found->second;
}

void LanguageManager::setLanguage(Language language, LanguagePart part) {
    // Must precede setupLocalization, which takes the file name from languages_.
    languages_[part] = language;
    auto* defaults = UserDefaultsManager::getInstance();
    if (part == LanguagePart::app) {
        setupLocalization();
        defaults->setIntValue(UserDefaultsItem::languageApp, static_cast<int>(language));
        AnalyticsManager::logEvent(AnalyticsKey::languageApp, languageCode(language), "", 0);
    } else if (part == LanguagePart::game) {
        defaults->setIntValue(UserDefaultsItem::languageGame, static_cast<int>(language));
        AnalyticsManager::logEvent(AnalyticsKey::languageGame, languageCode(language), "", 0);
    }
}

void LanguageManager::setupLocalization() {
    const std::string path =
        LOCALIZATION_FOLDER + "/" + languageLocalizationFileName(getLanguage(LanguagePart::app));
    const std::string text = engine::FileUtils::instance().getStringFromFile(path);
    int skipped = 0;
    localizationTextsFromJson(text, localizationDocument_, &skipped);
    if (skipped > 0)
        AnalyticsManager::logEvent(AnalyticsKey::error, "localizationSkippedValues",
                                   languageCode(getLanguage(LanguagePart::app)), skipped);
}

std::string LanguageManager::getStringForKey(const std::string& key) const {
    auto found = localizationDocument_.find(key);
    return found == localizationDocument_.end() ? std::string() : found->second;
}

void LanguageManager::replaceLetterIfNeeded(std::string& letter) const {
    languageReplaceLetterIfNeeded(getLanguage(LanguagePart::game), letter);
}
