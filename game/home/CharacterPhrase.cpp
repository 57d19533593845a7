/*
 * Pairs a localisation key with the text LanguageManager returns at that moment.
 */
#include "game/home/CharacterPhrase.h"

#include "game/words/LanguageManager.h"

CharacterPhrase localizedPhrase(const std::string& key) {
    return {key, LanguageManager::getString(key)};
}
