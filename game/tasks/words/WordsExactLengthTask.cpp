/*
 * Narrows the minimum-length task to a single length, changing the check, the price, the text and
 * the kind of hint. The length itself and the counting are inherited, and the inherited counting
 * calls the check defined here.
 */
#include "game/tasks/words/WordsExactLengthTask.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/play/HintManager.h"
#include "game/words/LanguageManager.h"

BaseTask* WordsExactLengthTask::create() {
    return engine::createInitialized<WordsExactLengthTask>();
}

bool WordsExactLengthTask::fit(const std::string& word) {
    return wordLength(word) == length;
}

int WordsExactLengthTask::baseScores() {
    // For example, 12 words of 5 letters are worth 60 times the score per letter.
    return requiredCount * length * SCORE::WORD_EXACT_LENGTH_PER_LETTER;
}

std::string WordsExactLengthTask::taskInfo() {
    return formatText(LanguageManager::getString("TASK_WORDS_EXACT_LENGTH_INFO"), {length});
}

void WordsExactLengthTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    HintManager::getInstance()->wordsHint(WordHintType::length, length, {}, lettersOf(letters),
                                          std::move(done));
}
