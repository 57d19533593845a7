#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dictionary {

struct Language {
    std::string code;
    std::u32string alphabet;
    // Accented letters that the game folds to their plain letter(s).
    std::map<char32_t, std::u32string> folding;
    // German capitalises every noun; elsewhere a capital marks a proper name, which the game does not take.
    bool keepsCapitalisedWords = false;
};

std::optional<Language> findLanguage(std::string_view code);

enum class Capitals { dropProperNames, lowerAll };

// A dictionary word: lower case, folded, letters of the alphabet only, 3 to 12 letters. With dropProperNames,
// a capitalised entry is taken for a name (unless the language capitalises its nouns).
std::optional<std::u32string> normaliseWord(const Language& language, std::u32string_view raw,
                                            Capitals capitals);

// The word's letters sorted in byte order and joined by "|".
std::string sortedLetters(std::u32string_view word);

}  // namespace dictionary
