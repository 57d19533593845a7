/*
 * Decides which raw words enter a dictionary and in what spelling. Each language brings an
 * alphabet, a table that folds accented letters into plain ones, and a flag for capitalised words.
 * normaliseWord uses these to lower, fold and filter a word, and sortedLetters turns a word into a
 * key that its anagrams share.
 */
#include "Language.h"

#include <algorithm>
#include <array>

#include "Utf8.h"

namespace dictionary {
namespace {

// Both limits are inclusive and count code points after folding.
constexpr size_t minLength = 3;
constexpr size_t maxLength = 12;

std::u32string latinAlphabet() {
    std::u32string letters;
    for (char32_t c = U'a'; c <= U'z'; ++c)
        letters.push_back(c);
    return letters;
}

std::u32string russianAlphabet() {
    std::u32string letters;
    for (char32_t c = U'а'; c <= U'я'; ++c)
        letters.push_back(c);
    // Unicode places this letter outside the а..я range, so the loop misses it.
    letters.push_back(U'ё');
    return letters;
}

// Spanish keeps ñ as a letter of its own, while Portuguese and French fold their accents away.
// German alone sets the flag, since its ordinary nouns are capitalised too.
std::array<Language, 6> makeLanguages() {
    return {{
        {"ru", russianAlphabet(), {}, false},
        {"en", latinAlphabet(), {}, false},
        {"es",
         latinAlphabet() + U"ñ",
         {{U'á', U"a"}, {U'é', U"e"}, {U'í', U"i"}, {U'ó', U"o"}, {U'ú', U"u"}, {U'ü', U"u"}},
         false},
        {"pt",
         latinAlphabet(),
         {{U'á', U"a"},
          {U'â', U"a"},
          {U'ã', U"a"},
          {U'à', U"a"},
          {U'ç', U"c"},
          {U'é', U"e"},
          {U'ê', U"e"},
          {U'í', U"i"},
          {U'ó', U"o"},
          {U'ô', U"o"},
          {U'õ', U"o"},
          {U'ú', U"u"}},
         false},
        {"fr",
         latinAlphabet(),
         {{U'â', U"a"},
          {U'à', U"a"},
          {U'ç', U"c"},
          {U'é', U"e"},
          {U'ê', U"e"},
          {U'è', U"e"},
          {U'ë', U"e"},
          {U'î', U"i"},
          {U'ï', U"i"},
          {U'ô', U"o"},
          {U'û', U"u"},
          {U'ù', U"u"},
          {U'ü', U"u"},
          {U'ÿ', U"y"},
          {U'æ', U"ae"},
          {U'œ', U"oe"}},
         false},
        {"de", latinAlphabet() + U"äöüß", {}, true},
    }};
}

}  // namespace

std::optional<Language> findLanguage(std::string_view code) {
    // The table is built anew on each call, and the match is returned as a copy.
    for (auto& language : makeLanguages()) {
        if (language.code == code)
            return language;
    }
    return std::nullopt;
}

std::optional<std::u32string> normaliseWord(const Language& language, std::u32string_view raw,
                                            Capitals capitals) {
    if (raw.empty())
        return std::nullopt;
    // Only the first letter counts, and a character without a lower case is not a capital.
    const bool capitalised = toLower(raw.front()) != raw.front();
    if (capitalised && capitals == Capitals::dropProperNames && !language.keepsCapitalisedWords)
        return std::nullopt;
    std::u32string word;
    for (char32_t c : raw) {
        const char32_t lower = toLower(c);
        // One letter may become two: "œuf" turns into "oeuf".
        if (auto folded = language.folding.find(lower); folded != language.folding.end()) {
            word += folded->second;
        } else if (language.alphabet.find(lower) != std::u32string::npos) {
            word.push_back(lower);
        } else {
            // A single foreign character, such as a hyphen or digit, rejects the whole word.
            return std::nullopt;
        }
    }
    if (word.size() < minLength || word.size() > maxLength)
        return std::nullopt;
    return word;
}

std::string sortedLetters(std::u32string_view word) {
    // Code-point order is the byte order of the UTF-8 text.
    std::u32string letters(word);
    std::sort(letters.begin(), letters.end());
    std::string joined;
    // Repeated letters stay: "hello" gives "e|h|l|l|o". An empty word gives an empty string.
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0)
            joined.push_back('|');
        joined += encodeUtf8(std::u32string_view(&letters[i], 1));
    }
    return joined;
}

}  // namespace dictionary
