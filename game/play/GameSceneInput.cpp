/*
 * Turns touches, the enter command and hints into changes of the current word, with wordLabel set
 * again after each change. An accepted word passes through a fixed sequence: its tiles are hit,
 * the board refills, the result is handled, and only then are the selection and the text dropped.
 * Hints take the opposite way, from a text to matching free tiles, which a scheduled task then
 * appends one at a time. Input stays disabled during that typing and comes back on its last tick.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "engine/actions/ActionInstants.h"
#include "engine/base/Utf8.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/Constants.h"
#include "game/play/EnteredWordsSnapshot.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/play/LetterNode.h"
#include "game/play/Walker.h"
#include "game/progress/LivesManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/Language.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Names the typing task in the scheduler, so that a new hint can tell whether an earlier one is
// still running.
const char* const kInputHintKey = "inputHintKey";

std::string gameLanguageCode() {
    return languageCode(LanguageManager::getInstance()->getLanguage(LanguagePart::game));
}

}  // namespace

void GameScene::touchHandled(engine::Vec2 point) {
    // Set before the enabled check, so even a touch that is ignored holds back the next idle
    // animation.
    recentInput = true;
    if (!isEnabled())
        return;
    GameNode* touched = nullptr;
    for (const auto& column : columns) {
        for (GameNode* node : column) {
            if (node->isTouched(point)) {
                touched = node;
                break;
            }
        }
        if (touched != nullptr)
            break;
    }
    if (touched == nullptr)
        return;
    // Every node hears of the touch, but only letters go on from here. A locked letter just shows
    // its animation, a selected one is deselected, and a free one is offered to the word.
    touched->handleTouch();
    auto* letter = dynamic_cast<LetterNode*>(touched);
    if (letter == nullptr)
        return;
    if (letter->lockState != 0) {
        letter->showSelectCoveredAnimation();
        return;
    }
    if (letter->getSelected()) {
        deselect(letter);
        return;
    }
    if (word.select(letter))
        wordLabel->setString(word.word());
}

void GameScene::deselect(LetterNode* letter) {
    word.deselect(letter);
    wordLabel->setString(word.word());
}

void GameScene::dropCoveredLetters() {
    // Works on a copy, because deselect() changes the selection during the loop.
    const std::vector<LetterNode*> selected = word.tiles();
    for (LetterNode* letter : selected) {
        if (letter->lockState != 0)
            deselect(letter);
    }
}

void GameScene::removeLastLetter() {
    word.removeLast();
    wordLabel->setString(word.word());
}

void GameScene::clearWord() {
    word.clear();
    wordLabel->setString(word.word());
}

void GameScene::setCurrentWord(const std::string& text) {
    word.setWord(text);
    wordLabel->setString(word.word());
}

void GameScene::enterWordIfPossible() {
    // A life is taken at the first attempt to enter anything, even an empty word, and not again
    // until restart() clears the flag.
    if (!lifeTaken) {
        setLevelFirstTimeInfo(true);
        LivesManager::getInstance()->loseLife();
        lifeTaken = true;
    }
    recentInput = true;
    const size_t length = word.length();
    if (length < static_cast<size_t>(COMMON::WORD_LENGTH_MIN)) {
        showWordError(length == 0 ? WordErrorState::emptyWord : WordErrorState::shortWord);
        return;
    }
    // Noted before the word is replaced. For a word with jokers, the dictionary's match becomes
    // the current word, so the tasks, the statistics and the list of entered words receive real
    // letters.
    const bool hasJoker = word.word().find(WordSelection<LetterNode>::kJoker) != std::string::npos;
    const std::string match = DatabaseManager::getInstance()->checkWord(word.word());
    if (match.empty()) {
        AnalyticsManager::logEvent(AnalyticsKey::wrongWord, gameLanguageCode(), word.word(), 0);
        showWordError(WordErrorState::wrongWord);
        return;
    }
    if (hasJoker)
        setCurrentWord(match);
    const std::vector<LetterNode*> letters = word.tiles();
    GamePlayManager::getInstance()->entered(word.word(), letters);
    // The hits come before the refill, which looks for destroyed nodes. The selection is kept
    // until after it, because moveDownGameNodes() reads the columns of the word's tiles.
    for (LetterNode* letter : letters)
        letter->hit(1);
    moveDownGameNodes();
    handleGameResults(GamePlayManager::getInstance()->getGameResult());
    word.forgetTiles();
    // Reads the text of the current word, so it has to run before the word is emptied below.
    addEntered();
    setCurrentWord("");
}

void GameScene::addEntered() {
    AnalyticsManager::logEvent(AnalyticsKey::enteredWordLength, gameLanguageCode(),
                               std::to_string(word.length()), 0);
    enteredWords.push_back(word.word());
    EnteredWordsSnapshot::instance().publish(enteredWords);
}

// Lists tiles without a lock, column by column. Selected tiles are included, so a search may use
// letters already in the current word.
std::vector<LetterNode*> GameScene::usableLetters() {
    std::vector<LetterNode*> letters;
    for (const auto& column : columns) {
        for (GameNode* node : column) {
            auto* letter = dynamic_cast<LetterNode*>(node);
            if (letter != nullptr && letter->lockState == 0)
                letters.push_back(letter);
        }
    }
    return letters;
}

// Gives null for a cell outside the board and also for a row above the current top of a shorter
// column, so callers can probe freely.
GameNode* GameScene::getNode(int column, int row) const {
    if (column < 0 || column >= GAME::COL_COUNT || row < 0)
        return nullptr;
    const auto& nodes = columns[static_cast<size_t>(column)];
    return static_cast<size_t>(row) < nodes.size() ? nodes[static_cast<size_t>(row)] : nullptr;
}

// Finds one tile per character, first among the cells GamePlayManager suggests, then anywhere on
// the board from row 0 up. A character without a free tile is left out, so the result can be
// shorter than the text.
std::vector<LetterNode*> GameScene::findLetterNodes(const std::string& text) {
    std::vector<LetterNode*> found;
    const std::vector<GamePos> cells = GamePlayManager::getInstance()->getHintGamePositions(text);
    const auto fits = [&found](GameNode* node, const std::string& character) -> LetterNode* {
        auto* letter = dynamic_cast<LetterNode*>(node);
        if (letter == nullptr || letter->lockState != 0 || letter->getLetter() != character)
            return nullptr;
        // Refuses a tile that is already taken, so the two equal letters in "hello" need two
        // different tiles.
        return std::find(found.begin(), found.end(), letter) == found.end() ? letter : nullptr;
    };
    for (const std::string& character : engine::utf8Split(text)) {
        LetterNode* pick = nullptr;
        for (GamePos cell : cells) {
            pick = fits(getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)), character);
            if (pick != nullptr)
                break;
        }
        // The test for null in both loop conditions skips this search when a suggested cell has
        // already supplied the tile.
        for (int row = 0; pick == nullptr && row < GAME::ROW_COUNT; ++row) {
            for (int column = 0; pick == nullptr && column < GAME::COL_COUNT; ++column)
                pick = fits(getNode(column, row), character);
        }
        if (pick != nullptr)
            found.push_back(pick);
    }
    return found;
}

// Expects the caller to have taken one disable request, which the closing tick returns. The word
// is cleared first, so the typing starts from an empty selection.
void GameScene::inputHint(const std::string& text, bool finishAnimation) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A typing cut short by this one never reaches its closing enable, so it is given back here.
    if (scheduler->isScheduled(kInputHintKey, static_cast<engine::Ref*>(this)))
        setEnabled(true);
    clearWord();
    const std::vector<LetterNode*> letters = findLetterNodes(text);
    if (finishAnimation)
        finishWordHintAnimation(letters);
    // Shared, so the count carries on from tick to tick even if the scheduler copies the closure.
    auto counter = std::make_shared<size_t>(0);
    scheduler->schedule(
        [this, letters, counter](float) {
            // Four letters take five ticks: counts 0 to 3 append a tile each, and count 4 enables
            // input and tells the Walker. With no letters found, the first tick does the closing
            // work at once.
            if (*counter < letters.size()) {
                LetterNode* letter = letters[*counter];
                letter->runAction(engine::CallBack::create([this, letter] {
                    word.append(letter);
                    wordLabel->setString(word.word());
                }));
            } else {
                setEnabled(true);
                Walker::getInstance()->hintEntered();
            }
            *counter += 1;
        },
        static_cast<engine::Ref*>(this), TIME::HINT_HIGHLIGHT_DELAY,
        static_cast<unsigned int>(letters.size()), 0, false, kInputHintKey);
}
