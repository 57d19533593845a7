/*
 * Accepts a word when it starts with the task's letter and hands only such words to the shared
 * counting. One letter, picked from the ranks of first letters, feeds the check, the info text and
 * the hints.
 */
#include "game/tasks/words/WordsBeginWithTask.h"

#include "engine/base/Create.h"
#include "engine/base/LetterCase.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/play/HintManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"

BaseTask* WordsBeginWithTask::create() {
    return engine::createInitialized<WordsBeginWithTask>();
}

bool WordsBeginWithTask::fit(const std::string& word) {
    return startsWithLetter(word);
}

void WordsBeginWithTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    // Other words must stop here, because the base method counts whatever word it is given.
    if (fit(word))
        WordsTask::entered(word, letters);
}

void WordsBeginWithTask::setupLetter() {
    pickLetterOfLevel(DatabaseManager::getInstance()->maxLetterRankAsFirst());
    replaceLetterIfNeeded(letter);
}

int WordsBeginWithTask::letterScoreMul() {
    return SCORE::FIRST_LETTER;
}

std::string WordsBeginWithTask::taskInfo() {
    return formatText(LanguageManager::getString("TASK_WORDS_BEGIN_WITH_INFO"),
                      {engine::capitalLetters(letter)});
}

void WordsBeginWithTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    // The length tasks pass their length as the second argument; a letter task passes 0 and names
    // its letter in the list.
    HintManager::getInstance()->wordsHint(WordHintType::firstLetter, 0, {letter}, lettersOf(letters),
                                          std::move(done));
}
