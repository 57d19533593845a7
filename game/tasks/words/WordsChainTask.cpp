/*
 * Counts words that begin with the held letter, then takes the next letter from the end of the
 * word just entered. The task's letter changes at once, so the next word is checked against the
 * new one, while the icon follows after a delay.
 */
#include "game/tasks/words/WordsChainTask.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/PlayScene.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"

BaseTask* WordsChainTask::create() {
    return engine::createInitialized<WordsChainTask>();
}

bool WordsChainTask::fit(const std::string& word) {
    return startsWithLetter(word);
}

void WordsChainTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (!fit(word))
        return;
    WordsTask::entered(word, letters);
    moveLetterToEndOf(word);
    showLetterLater();
}

void WordsChainTask::moveLetterToEndOf(const std::string& word) {
    const std::vector<std::string> symbols = stringSplitOnSymbols(word);
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    // Searches from the end: if a word ends in t and x, and x can begin no word, t becomes the
    // next letter.
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol) {
        if (dictionary->letterCanBeFirst(*symbol)) {
            letter = *symbol;
            replaceLetterIfNeeded(letter);
            return;
        }
    }
    // The held letter itself can begin no word (the dictionary changed under it): start afresh.
    setupLetter();
}

void WordsChainTask::showLetterLater() {
    PlayScene* play = GamePlayManager::getInstance()->gameScene;
    engine::Node* scene = play != nullptr ? play->sceneNode() : nullptr;
    // Without a scene there is nothing to run the timer on, so the icon changes at once.
    if (scene == nullptr) {
        if (icon)
            icon->updateLetter(letter);
        return;
    }
    // The timer may outlast the task, so the weak pointer must be tested before any member is
    // touched. The letter is read when the timer fires, not when it is set: after two quick words
    // both timers show the newest letter.
    nodeCallBlock(scene, TIME::GAME_OBJECT_DESTROY_ANIMATION, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && icon)
            icon->updateLetter(letter);
    });
}

void WordsChainTask::setupLetter() {
    pickLetterOfLevel(DatabaseManager::getInstance()->maxLetterRankAsFirst());
    replaceLetterIfNeeded(letter);
}

int WordsChainTask::letterScoreMul() {
    return SCORE::CHAIN_LETTER;
}

std::string WordsChainTask::taskInfo() {
    return LanguageManager::getString("TASK_WORDS_CHAIN_INFO");
}

void WordsChainTask::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    HintManager::getInstance()->wordsHint(WordHintType::firstLetter, 0, {letter}, lettersOf(letters),
                                          std::move(done));
}
