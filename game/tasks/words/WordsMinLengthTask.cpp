/*
 * Derives a word length from the difficulty and counts the words that reach it. The length is
 * written to the icon both when the icon is made and when the task is configured, so either may
 * come first. Counting asks the virtual check, so a derived task can change the rule alone.
 */
#include "game/tasks/words/WordsMinLengthTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/play/HintManager.h"
#include "game/words/LanguageManager.h"

BaseTask* WordsMinLengthTask::create() {
    return engine::createInitialized<WordsMinLengthTask>();
}

int WordsMinLengthTask::wordLength(const std::string& word) const {
    return static_cast<int>(stringSplitOnSymbols(word).size());
}

bool WordsMinLengthTask::fit(const std::string& word) {
    return wordLength(word) >= length;
}

engine::Node* WordsMinLengthTask::createTaskIcon() {
    engine::Node* made = WordsTask::createTaskIcon();
    // The cast also gives null when the base made no icon, and null is then passed on.
    if (auto* row = dynamic_cast<TaskWordsInfoNode*>(made))
        row->updateLength(length);
    return made;
}

void WordsMinLengthTask::config(int difficulty) {
    using namespace GAME_PLAY_CONFIG;
    WordsTask::config(difficulty);
    const float part = calcDifficultyPart(difficulty);
    // With limits 4 and 6, a part of 0.5 gives 5. The cast cuts the fraction, so 6 needs the full
    // part of 1; the clamp catches difficulties outside the range.
    const int letters = static_cast<int>(part * (WORD_LENGTH_MAX - WORD_LENGTH_MIN) + WORD_LENGTH_MIN);
    length = std::clamp(letters, WORD_LENGTH_MIN, WORD_LENGTH_MAX);
    armor = length;
    if (icon)
        icon->updateLength(length);
}

void WordsMinLengthTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (fit(word))
        WordsTask::entered(word, letters);
}

int WordsMinLengthTask::baseScores() {
    return requiredCount * length * SCORE::WORD_MIN_LENGTH_PER_LETTER;
}

std::string WordsMinLengthTask::taskInfo() {
    return formatText(LanguageManager::getString("TASK_WORDS_MIN_LENGTH_INFO"), {length});
}

void WordsMinLengthTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    HintManager::getInstance()->wordsHint(WordHintType::minLength, length, {}, lettersOf(letters),
                                          std::move(done));
}
