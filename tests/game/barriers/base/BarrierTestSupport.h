/*
 * Gives barrier tests a board they can fill by hand, without the full game scene. The fixture
 * opens the English dictionary, marks all cells as free and connects the real barrier classes. A
 * test then makes a barrier, configures it, places its queued objects and letters, and inspects
 * hits, pictures, effects and hints. Barriers made through the fixture are retained until
 * TearDown, while placed nodes hang on the board node in the scene.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/barriers/BarrierClasses.h"
#include "game/barriers/BaseBarrier.h"
#include "game/barriers/BoardEffects.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace barrier_testing {

// A board node in a running scene, every cell free, the game's barrier classes connected and the built
// English dictionary open for hint searches.
class BarrierTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        HintManager::resetInstance();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        // The walker source is cleared before setupLanguage, so the dictionary is opened without
        // one.
        DatabaseManager::getInstance()->setWalkerSource({}, {});
        DatabaseManager::getInstance()->setupLanguage();
        // Needs the scene made by PlayTest::SetUp, which is why that call comes first.
        board = BaseNode::create();
        scene->addChild(board);
        freeAllCells();
        connectBarrierClasses();
        setLevel(1);
    }

    void TearDown() override {
        // Gives back the one reference makeBarrier took for each entry, before the base class
        // takes the game's managers down.
        for (BaseBarrier* barrier : made)
            barrier->release();
        made.clear();
        HintManager::resetInstance();
        PlayTest::TearDown();
    }

    static void freeAllCells() {
        std::vector<int>& free = GamePlayManager::getInstance()->freePositions;
        // Cleared first, so a second call during a test does not list cells twice. Cells are
        // numbered from 0 to columns * rows - 1.
        free.clear();
        for (int cell = 0; cell < GAME::COL_COUNT * GAME::ROW_COUNT; ++cell)
            free.push_back(cell);
    }

    // A barrier of the kind, kept until the test ends.
    BaseBarrier* makeBarrier(BarrierType type) {
        BaseBarrier* barrier = barrierTypeCreateBarrier(type);
        // A kind without a creator gives null, which is returned to the caller but never stored in
        // made.
        if (barrier != nullptr) {
            barrier->retain();
            made.push_back(barrier);
        }
        return barrier;
    }

    BaseBarrier* configured(BarrierType type, int difficulty) {
        BaseBarrier* barrier = makeBarrier(type);
        // The kind must have a creator, because the barrier is used without a null check.
        barrier->config(difficulty, {});
        return barrier;
    }

    void place(GameNode* node, GamePos cell) {
        // The cell is set before the node joins the board, so code that runs on being added
        // already sees the right position.
        node->gamePos = cell;
        board->addChild(node, node->boardZOrder);
    }

    // Puts every queued object on its own cell, as the scene does at the start of a level.
    void placeAll(BaseBarrier* barrier) {
        for (GameNode* node : barrier->addNodes())
            place(node, node->gamePos);
    }

    play_testing::BoardLetter* letterAt(const std::string& letter, GamePos cell) {
        play_testing::BoardLetter* tile = play_testing::BoardLetter::create(letter);
        place(tile, cell);
        return tile;
    }

    // The scene clears destroyed objects off the board after each word.
    static void clearDestroyed(BaseBarrier* barrier) {
        for (GameNode* node : barrier->nodes) {
            // A destroyed node stays in the barrier's own list after leaving the board, so the
            // parent check lets this be called again after each word.
            if (node->destroyed() && node->getParent() != nullptr)
                node->removeFromParent();
        }
    }

    // The hit effects playing on the board.
    size_t effectsOnBoard() const {
        // Effects are recognised by their z-order alone, so no other child of the board may use
        // kBoardEffectZOrder.
        return std::count_if(
            board->getChildren().begin(), board->getChildren().end(),
            [](engine::Node* child) { return child->getLocalZOrder() == kBoardEffectZOrder; });
    }

    static bool showsPicture(GameNode* node, TextureName name) {
        return node->getBackgroundSprite() != nullptr &&
               node->getBackgroundSprite()->getTexture() == NodeFactory::getInstance()->textureForName(name);
    }

    // The words a hint request answers; drains the main-thread queue for up to ten seconds.
    static std::vector<std::string> hintsOf(HintProtocol* hinting, const std::vector<LetterNode*>& letters,
                                            bool* atOnce = nullptr) {
        bool answered = false;
        std::vector<std::string> words;
        // The callback writes to locals by reference, so it must not arrive after this function
        // has returned.
        hinting->getWordHints(letters, [&](const std::vector<std::string>& found) {
            answered = true;
            words = found;
        });
        // Read before the queue is drained, so it is true only if the callback ran inside
        // getWordHints.
        if (atOnce != nullptr)
            *atOnce = answered;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The answer may come from a search on another thread through the main-thread queue, so
        // the loop drains the queue and yields in turn. If time runs out, the check below fails
        // and the list stays empty.
        while (!answered && std::chrono::steady_clock::now() < end) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
        EXPECT_TRUE(answered);
        return words;
    }

    static bool allContainOneOf(const std::vector<std::string>& words,
                                const std::vector<std::string>& letters) {
        // An empty word list passes, so callers should check for words separately. For example,
        // "cat" and "dog" pass with letters "a" and "o", but fail with "a" alone.
        return std::all_of(words.begin(), words.end(), [&](const std::string& word) {
            return std::any_of(letters.begin(), letters.end(), [&](const std::string& letter) {
                return word.find(letter) != std::string::npos;
            });
        });
    }

    BaseNode* board = nullptr;
    std::vector<BaseBarrier*> made;
};

}  // namespace barrier_testing
