/*
 * Builds, refills and clears the board, held as columns whose list index is the row. A new board
 * is dealt row by row, gets a popular word spread over its free tiles and accepts input once the
 * tiles have appeared. After an entered word, destroyed nodes are swapped for new ones above the
 * board, each column settles, and a delayed block finishes the turn when the longest fall is over.
 * Letter tiles circulate through letterPool, while LettersManager is told which letters come and
 * go.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/platform/Random.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/CoverNode.h"
#include "game/play/BoardGeometry.h"
#include "game/play/BoardGravity.h"
#include "game/play/EnteredWordsSnapshot.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/play/LetterNode.h"
#include "game/play/TaskLetterQueue.h"
#include "game/play/Walker.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LettersManager.h"
#include "game/words/services/AnalyticsManager.h"

// Expects the word's tiles to be hit already and still held by the selection, since destroyed()
// and the tiles' columns steer the refill. Positions in the lists change at once; the visible
// falls and the end of the turn follow later.
void GameScene::moveDownGameNodes() {
    GamePlayManager* play = GamePlayManager::getInstance();
    std::vector<GameNode*> newNodes = play->addNodes();

    // Holds one entry per selected tile, repeats included: a word over columns 4, 2 and 2 gives 2,
    // 2, 4. The loop below compares only the front entry with the current column, so the list has
    // to stay in ascending order.
    std::vector<int> usedColumns;
    for (LetterNode* letter : word.tiles())
        usedColumns.push_back(static_cast<int>(letter->gamePos.x));
    std::sort(usedColumns.begin(), usedColumns.end());

    const int allowance =
        boardRefillAllowance(static_cast<int>(usableLetters().size()), static_cast<int>(newNodes.size()));
    // The allowance must not exceed the number of new nodes, because resize() would then pad the
    // list with null pointers.
    newNodes.resize(static_cast<size_t>(allowance));
    if (!newNodes.empty())
        thinUsedColumns(usedColumns, newNodes.size(), engine::Random::engine());

    for (int c = 0; c < GAME::COL_COUNT; ++c) {
        auto& column = columns[static_cast<size_t>(c)];
        std::vector<size_t> destroyed;
        for (size_t i = 0; i < column.size(); ++i) {
            if (column[i]->destroyed())
                destroyed.push_back(i);
        }
        std::vector<GameNode*> entering;
        int appearOrder = 0;
        // Going from the highest index down keeps the remaining indices valid. With 1 and 3
        // destroyed, erasing 1 first would move the other node to 2. Each erased node is matched
        // by one appended replacement, so the column keeps its length.
        for (auto it = destroyed.rbegin(); it != destroyed.rend(); ++it, ++appearOrder) {
            // Holds a reference while the node leaves both the column and its parent.
            engine::RefPtr<GameNode> node(column[*it]);
            column.erase(column.begin() + static_cast<std::ptrdiff_t>(*it));
            node->animateDisappearing();
            removeFromBoard(node.get());

            GameNode* replacement = nullptr;
            if (!newNodes.empty() && !usedColumns.empty() && usedColumns.front() == c) {
                replacement = newNodes.front();
                newNodes.erase(newNodes.begin());
                usedColumns.erase(usedColumns.begin());
                // Replacements all start at row ROW_COUNT, just above the top row, however many
                // there are. fallColumn() turns that shared start into a separate distance for
                // each.
                replacement->gamePos = {static_cast<float>(c), static_cast<float>(GAME::ROW_COUNT)};
                entering.push_back(replacement);
            } else {
                replacement = createLetterNode({static_cast<float>(c), static_cast<float>(GAME::ROW_COUNT)});
            }
            replacement->appearOrder = appearOrder;
            column.push_back(replacement);
            placeAboveBoard(replacement);
        }

        fallColumn(c, entering);
    }

    maxFallDuration = 0;
    // A set, so that nodes landing at the same time share one impact sound.
    std::set<float> landings;
    for (auto& column : columns) {
        int fallOrder = 0;
        for (GameNode* node : column) {
            // Skipped before fallOrder is counted, so the nodes that do fall are numbered without
            // gaps from the lowest up.
            if (node->fallRows == 0)
                continue;
            node->fallOrder = fallOrder++;
            const float time = node->moveDownIfNeeded();
            maxFallDuration = std::max(maxFallDuration, time);
            landings.insert(time);
        }
    }
    for (float time : landings)
        nodeCallBlock(this, time, [] { SoundManager::getInstance()->playSound(SoundType::gameNodesImpact); });
    // Waits for the slowest landing plus its shake. The spread of covers comes first, then the
    // selection is trimmed to match, and only then is the result read, as the spread may have
    // changed it.
    nodeCallBlock(this, maxFallDuration + TIME::GAME_OBJECT_SHAKE_DURATION, [this] {
        GamePlayManager* play = GamePlayManager::getInstance();
        play->gameNodesFallingFinished();
        // Covers spread now, also onto tiles selected during the falls.
        dropCoveredLetters();
        if (!gameOver)
            handleGameResults(play->getGameResultAfterSpread());
        Walker::getInstance()->wordEntered();
    });
}

// Settles one column: gravityColumnOrder() decides who ends where, and each node's new list index
// becomes the row it falls to. Nodes only gain fallRows here; moveDownGameNodes() starts the
// movement afterwards.
void GameScene::fallColumn(int c, const std::vector<GameNode*>& entering) {
    auto& column = columns[static_cast<size_t>(c)];
    std::vector<GravityEntry> entries;
    // Entries are pushed in column order, so the indices that come back can be used on the column
    // directly.
    for (GameNode* node : column)
        entries.push_back({static_cast<int>(node->gamePos.y), node->isMovable(), node->isPassImmovable(),
                           std::find(entering.begin(), entering.end(), node) != entering.end()});
    const GravityOrder fall = gravityColumnOrder(entries);
    for (size_t index : fall.givenBack) {
        // The object stays with its owner, off the board, to be offered again.
        GameNode* object = column[index];
        object->removeFromParent();
        object->gamePos = {-1, -1};
        LetterNode* letter = createLetterNode({static_cast<float>(c), static_cast<float>(GAME::ROW_COUNT)});
        letter->appearOrder = object->appearOrder;
        // The letter takes the very slot of the object, which keeps the indices in fall.order
        // valid for the rebuild below.
        column[index] = letter;
        placeAboveBoard(letter);
    }
    std::vector<GameNode*> rebuilt;
    for (size_t index : fall.order)
        rebuilt.push_back(column[index]);
    for (size_t k = 0; k < rebuilt.size(); ++k) {
        GameNode* node = rebuilt[k];
        // With 6 rows, two replacements starting at y = 6 and ending at indices 4 and 5 fall 2
        // rows and 1 row. A difference below 1 means the node already rests in place.
        const int rows = static_cast<int>(node->gamePos.y - static_cast<float>(k));
        if (rows >= 1 && node->isMovable()) {
            node->fallRows += rows;
            node->gamePos.y -= static_cast<float>(rows);
        }
    }
    column = std::move(rebuilt);
}

void GameScene::placeAboveBoard(GameNode* node) {
    gameFieldNode->addChild(node, node->boardZOrder);
    node->setPosition({boardCellX(node->gamePos.x), boardEntryY()});
}

// Leaves the columns alone, so the caller has to erase the node there. The letter is reported as
// gone before the tile enters the pool, where it may be handed out again with another letter.
void GameScene::removeFromBoard(GameNode* node) {
    node->removeFromParent();
    if (auto* letter = dynamic_cast<LetterNode*>(node))
        LettersManager::getInstance()->removedLetter(letter->getLetter());
    returnToPool(node);
}

void GameScene::returnToPool(GameNode* node) {
    // Nodes with another owner are left to that owner. This check is also what justifies the
    // static_cast below.
    if (node->owner != letterPool)
        return;
    // A tile still covered when the board is cleared would otherwise come back with the old cover on it.
    std::vector<CoverNode*> covers;
    // Covers are gathered first because removing one changes the list of children being walked.
    for (engine::Node* child : node->getChildren()) {
        if (auto* cover = dynamic_cast<CoverNode*>(child))
            covers.push_back(cover);
    }
    for (CoverNode* cover : covers)
        cover->removeFromParent();
    letterPool->store(static_cast<LetterNode*>(node));
}

void GameScene::config() {
    LettersManager::getInstance()->reset();
    configGamePlay();
    addLetters();
    adContinueUsed = false;
    gameOver = false;
    refreshHintButtons();
    AnalyticsManager::logEvent(AnalyticsKey::level, "start",
                               std::to_string(UserInfoManager::getInstance()->gameData()->getLevel()), 0);
}

// The managers are reset before the board is rebuilt, because addLetters() asks them for new nodes
// and letters. A next level is configured afresh, while a replay only resets the current one.
void GameScene::restart(bool nextLevel) {
    LettersManager::getInstance()->reset();
    letterQueue.clear();
    lifeTaken = false;
    adContinueUsed = false;
    gameOver = false;
    enteredWords.clear();
    // Publishes the emptied list too, so that the snapshot does not keep the words of the previous
    // round.
    EnteredWordsSnapshot::instance().publish(enteredWords);
    if (nextLevel)
        configGamePlay();
    else
        GamePlayManager::getInstance()->reset();
    resetGameObjects();
    refreshHintButtons();
}

// Does not report removed letters one by one; restart() has already reset LettersManager as a
// whole. The selection is forgotten as well, since its tiles are now back in the pool.
void GameScene::resetGameObjects() {
    for (auto& column : columns) {
        for (GameNode* node : column) {
            engine::RefPtr<GameNode> keep(node);
            node->removeFromParent();
            returnToPool(node);
        }
        column.clear();
    }
    word.forgetTiles();
    setCurrentWord("");
    addLetters();
}

void GameScene::addLetters() {
    setEnabled(false);
    const std::vector<GameNode*> newNodes = GamePlayManager::getInstance()->addNodes();
    // Rows go from 0 upwards because add() appends to the column: the order of the calls is what
    // makes the list index equal the row.
    for (int row = 0; row < GAME::ROW_COUNT; ++row)
        createGameObjectsLine(row, newNodes);
    setPopularWordOnLetters();
    GamePlayManager::getInstance()->setupFinished();
    SoundManager::getInstance()->playSound(SoundType::gameNodesAppear);
    animateLettersAppear();
    // LETTERS_APPEAR is when the last tile of the wave starts, so one more tile's appearance is
    // added before input is given back.
    nodeCallBlock(this, TIME::LETTERS_APPEAR + TIME::GAME_OBJECT_APPEAR_DURATION, [this] {
        GamePlayManager::getInstance()->gameNodesAppearFinished();
        setEnabled(true);
        showTaskAlert(true);
    });
}

void GameScene::createGameObjectsLine(int row, const std::vector<GameNode*>& newNodes) {
    for (int c = 0; c < GAME::COL_COUNT; ++c) {
        const GamePos cell{static_cast<float>(c), static_cast<float>(row)};
        std::vector<CoverNode*> covers;
        std::vector<GameNode*> others;
        for (GameNode* node : newNodes) {
            if (node->gamePos != cell)
                continue;
            if (auto* cover = dynamic_cast<CoverNode*>(node))
                covers.push_back(cover);
            else
                others.push_back(node);
        }
        // Without a living object for this cell, a letter fills it, so each column gains exactly
        // one node per row.
        GameNode* node =
            (!others.empty() && !others.front()->destroyed()) ? others.front() : createLetterNode(cell);
        add(node, false);
        if (covers.empty())
            continue;
        CoverNode* cover = covers.front();
        // Such a cover cannot sit on an object from elsewhere, so it is destroyed instead of being
        // attached.
        if (cover->lettersOnly && node->owner != letterPool) {
            cover->destroy();
            continue;
        }
        // As a child of the tile, the cover moves and falls with it. The lock state set below is
        // what selection, hints and refresh look at.
        node->addChild(cover, CoverNode::kCoverZOrder);
        cover->setPosition({0, 0});
        node->lockState = cover->lockKind;
    }
}

void GameScene::add(GameNode* node, bool fromAbove) {
    columns[static_cast<size_t>(node->gamePos.x)].push_back(node);
    gameFieldNode->addChild(node, node->boardZOrder);
    node->setPosition({boardCellX(node->gamePos.x), fromAbove ? boardEntryY() : boardCellY(node->gamePos.y)});
}

// Returns a tile that has a cell and a letter but is in no column and has no parent; the caller
// does both. Scale and actions are reset because a pooled tile may still carry them from its last
// use.
LetterNode* GameScene::createLetterNode(GamePos cell) {
    LetterNode* letter = letterPool->get();
    letter->reset();
    // A tile hidden for an entry that never ran comes back from the pool hidden otherwise.
    letter->setVisible(true);
    letter->stopAllActions();
    letter->setScale(1);
    letter->gamePos = cell;
    letter->setLetter(getRandomLetter());
    return letter;
}

std::string GameScene::getRandomLetter() {
    addTaskLetterIfNeeded();
    if (letterQueue.empty())
        return LettersManager::getInstance()->getLetter();
    // Queued letters were reported to LettersManager when they entered the queue, so they are not
    // reported again here.
    std::string letter = letterQueue.front();
    letterQueue.pop_front();
    return letter;
}

void GameScene::addTaskLetterIfNeeded() {
    const std::string letter = GamePlayManager::getInstance()->needLetter();
    if (letter.empty())
        return;
    for (const auto& column : columns) {
        for (GameNode* node : column) {
            auto* tile = dynamic_cast<LetterNode*>(node);
            // A selected tile does not count, as it may leave with the word being built. A covered
            // one does count, since the lock state is not checked.
            if (tile != nullptr && tile->getLetter() == letter && !tile->getSelected())
                return;
        }
    }
    if (queueTaskLetter(letterQueue, letter))
        LettersManager::getInstance()->addedLetter(letter);
}

void GameScene::setPopularWordOnLetters() {
    std::vector<LetterNode*> tiles = usableLetters();
    // Too few free tiles for any word: the board stays as dealt.
    if (tiles.size() < static_cast<size_t>(COMMON::WORD_LENGTH_MIN))
        return;
    // The word can be no longer than the free tiles allow: with limits of 3 and 8 and 5 free
    // tiles, the length is drawn from 3 to 5.
    const int longest = std::min(static_cast<int>(tiles.size()), COMMON::WORD_LENGTH_MAX);
    const int length = engine::Random::uniformInt(COMMON::WORD_LENGTH_MIN, longest);
    const std::vector<std::string> letters =
        engine::utf8Split(DatabaseManager::getInstance()->getRandomPopularWord(length));
    std::shuffle(tiles.begin(), tiles.end(), engine::Random::engine());
    // The shuffle scatters the word over the board, and each character gets its own tile. The
    // second bound covers a word that comes back shorter than asked for. Reporting the old and the
    // new letter keeps the counts in step with the board.
    for (size_t i = 0; i < static_cast<size_t>(length) && i < letters.size(); ++i) {
        LettersManager::getInstance()->removedLetter(tiles[i]->getLetter());
        LettersManager::getInstance()->addedLetter(letters[i]);
        tiles[i]->setLetter(letters[i]);
    }
}

void GameScene::refreshOnlyLetters() {
    clearWord();
    LettersManager::getInstance()->reset();
    letterQueue.clear();
    std::string letter = GamePlayManager::getInstance()->needLetter();
    for (const auto& column : columns) {
        for (GameNode* node : column) {
            if (node->owner != letterPool || node->lockState != 0)
                continue;
            // Only the first free tile receives the needed letter. It is cleared right after, so
            // the others are refreshed with an empty string.
            static_cast<LetterNode*>(node)->refresh(letter);
            letter.clear();
        }
    }
}
