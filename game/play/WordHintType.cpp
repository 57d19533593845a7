/*
 * Picks the dictionary query that matches the hint type and returns its words unchanged. The board
 * letters go to each query, but n and letters are used only where the type needs them.
 */
#include "game/play/WordHintType.h"

#include "game/words/DatabaseManager.h"

std::vector<std::string> wordHints(WordHintType type, int n, const std::vector<std::string>& letters,
                                   const std::vector<std::string>& boardLetters) {
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    switch (type) {
        case WordHintType::length:
            return dictionary->wordsLength(n, boardLetters);
        case WordHintType::containLetter:
            // Here, as for the first-letter query, n is ignored; the two length queries ignore
            // letters instead.
            return dictionary->wordsContainLetter(letters, boardLetters);
        case WordHintType::containMultiLetters:
            return dictionary->wordsContainMultiLetters(letters, n, boardLetters);
        case WordHintType::firstLetter:
            return dictionary->wordsFirstLetter(letters, boardLetters);
        default:
            return dictionary->wordsMinLength(n, boardLetters);
    }
}
