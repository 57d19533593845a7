/*
 * Picks tile letters so that those absent from the board get the first chance and popular ones
 * fill the rest. letters, popularLetters and boardCounts share one rank order, so one index serves
 * them all, while boardLetters also holds letters outside the list. getLetter counts what it
 * returns; addedLetter is for letters placed by other means.
 */
#include "game/words/LettersManager.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr float popularShare = 0.4f;

bool coinTakes() {
    return engine::Random::uniformInt(0, 1) == 0;
}

}  // namespace

LettersManager* LettersManager::getInstance() {
    static LettersManager instance;
    return &instance;
}

void LettersManager::setLetters(const std::vector<std::string>& newLetters) {
    letters = newLetters;
    size_t count = letters.size();
    // Rounds down: 26 letters give 10 popular ones, while 1 or 2 give none.
    size_t popularCount = std::min(count, static_cast<size_t>(static_cast<float>(count) * popularShare));
    popularLetters.assign(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(popularCount));
    // Counts go by position in letters, so a new list needs them rebuilt from boardLetters.
    recount();
}

std::string LettersManager::getLetter() {
    // Each absent letter gets one coin toss in rank order, favouring the higher ranks; if all
    // fail, a popular letter is used although others are still missing.
    for (size_t i = 0; i < letters.size(); ++i) {
        if (boardCounts[i] == 0 && coinTakes()) {
            ++boardCounts[i];
            boardLetters.push_back(letters[i]);
            return letters[i];
        }
    }
    // The loop below would never end without a popular letter.
    if (popularLetters.empty()) {
        AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "LettersManager::getLetter",
                                   "noPopularLetters", 0);
        return "";
    }
    // Popular letters lead the rank order, so their counts are the first entries of boardCounts.
    for (int limit = 2;; ++limit) {
        // The limit grows by one per pass. With counts 3 and 2, limit 2 admits neither, limit 3
        // the second, limit 4 both.
        for (size_t i = 0; i < popularLetters.size(); ++i) {
            if (boardCounts[i] < limit && coinTakes()) {
                ++boardCounts[i];
                boardLetters.push_back(letters[i]);
                return letters[i];
            }
        }
    }
}

void LettersManager::addedLetter(const std::string& letter) {
    boardLetters.push_back(letter);
    int index = indexOf(letter);
    if (index >= 0)
        ++boardCounts[static_cast<size_t>(index)];
}

// A letter that is not on the board returns before the counts are touched.
void LettersManager::removedLetter(const std::string& letter) {
    auto found = std::find(boardLetters.begin(), boardLetters.end(), letter);
    if (found == boardLetters.end())
        return;
    boardLetters.erase(found);
    int index = indexOf(letter);
    if (index >= 0)
        --boardCounts[static_cast<size_t>(index)];
}

void LettersManager::reset() {
    boardLetters.clear();
    std::fill(boardCounts.begin(), boardCounts.end(), 0);
}

int LettersManager::indexOf(const std::string& letter) const {
    auto found = std::find(letters.begin(), letters.end(), letter);
    return found == letters.end() ? -1 : static_cast<int>(found - letters.begin());
}

void LettersManager::recount() {
    boardCounts.assign(letters.size(), 0);
    for (const std::string& letter : boardLetters) {
        int index = indexOf(letter);
        if (index >= 0)
            ++boardCounts[static_cast<size_t>(index)];
    }
}
