#pragma once

#include <string>

// A sentence for the character: the localisation key it was made from and its text, already in the
// interface language. Reports name the key, never the text, which may hold the player's name.
struct CharacterPhrase {
    std::string key;
    std::string text;

    bool operator==(const CharacterPhrase&) const = default;
};

// The key's interface text, said unchanged.
CharacterPhrase localizedPhrase(const std::string& key);
