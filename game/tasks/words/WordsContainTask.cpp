/*
 * Counts letters instead of words: each occurrence of the task's letter in an entered word adds
 * one to the done count. It therefore does not call the base's counting, and makes the check for a
 * finished task, the update and the letter flight itself.
 */
#include "game/tasks/words/WordsContainTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/LetterCase.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/play/HintManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"

BaseTask* WordsContainTask::create() {
    return engine::createInitialized<WordsContainTask>();
}

int WordsContainTask::occurrences(const std::string& word) const {
    // Splitting into whole characters first lets a letter of several bytes be compared as one
    // unit.
    const std::vector<std::string> symbols = stringSplitOnSymbols(word);
    return static_cast<int>(std::count(symbols.begin(), symbols.end(), letter));
}

bool WordsContainTask::fit(const std::string& word) {
    return occurrences(word) > 0;
}

void WordsContainTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    // With 9 of 10 done, a word holding the letter twice brings the count to 11, and later words
    // stop here.
    if (completed())
        return;
    const int found = occurrences(word);
    doneCount += found;
    updateInfo();
    if (found > 0)
        flyLetters(letters);
}

// The rank runs over all letters, yet the letter is still looked up among the ranks as first letter.
void WordsContainTask::setupLetter() {
    pickLetterOfLevel(DatabaseManager::getInstance()->maxLetterRank());
}

int WordsContainTask::letterScoreMul() {
    return SCORE::CONTAIN_LETTER;
}

std::string WordsContainTask::taskInfo() {
    return formatText(LanguageManager::getString("TASK_WORDS_CONTAIN_INFO"),
                      {engine::capitalLetters(letter)});
}

void WordsContainTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, {letter}, lettersOf(letters),
                                          std::move(done));
}
