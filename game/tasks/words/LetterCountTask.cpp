/*
 * Counts the letters of accepted words toward a total. config sets the target, entered adds each
 * word's length until the target is reached, and completed and leftCount compare the two numbers.
 * reset clears only the used letters, so the target survives it.
 */
#include "game/tasks/words/LetterCountTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Utf8.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/play/HintManager.h"
#include "game/play/WordHintType.h"
#include "game/words/LanguageManager.h"

namespace {

// As many letters as the longest words could give over the whole word limit, cut to three quarters.
constexpr float kMostLetters = GAME_PLAY_CONFIG::WORD_COUNT_LIMIT * COMMON::WORD_LENGTH_MAX * 0.75f;

}  // namespace

LetterCountTask* LetterCountTask::create() {
    return engine::createInitialized<LetterCountTask>();
}

void LetterCountTask::config(int difficulty) {
    // The cap is applied before the cast, which drops the fraction: 12.8 becomes 12.
    neededLetters = static_cast<int>(std::min(
        kMostLetters, GAME_PLAY_CONFIG::LETTER_COUNT_DIFFICULTY_MUL * static_cast<float>(difficulty)));
    count = neededLetters;
}

void LetterCountTask::reset() {
    usedLetters = 0;
}

void LetterCountTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    // Counted through utf8Length because a non-ASCII letter takes several bytes in UTF-8.
    usedLetters += static_cast<int>(engine::utf8Length(word));
    updateInfo();
    flyLetters(letters);
}

bool LetterCountTask::completed() {
    return usedLetters >= neededLetters;
}

int LetterCountTask::leftCount() {
    // The last word may overshoot: 12 used of 10 needed leaves 0, not -2.
    return std::max(0, neededLetters - usedLetters);
}

std::string LetterCountTask::taskInfo() {
    const std::string format = LanguageManager::getString("TASK_LETTER_COUNT_INFO") +
                               LanguageManager::getString("LETTER", neededLetters);
    return formatText(format, {neededLetters});
}

int LetterCountTask::baseScores() {
    return neededLetters * SCORE::USED_LETTER;
}

void LetterCountTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    // The same list serves as the wanted letters and as the board letters.
    const std::vector<std::string> letters = lettersOf(boardLetters);
    HintManager::getInstance()->wordsHint(WordHintType::minLength, GAME_PLAY_CONFIG::WORD_AVERAGE_LENGTH,
                                          letters, letters, std::move(done));
}
