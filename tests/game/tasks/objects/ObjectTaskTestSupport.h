#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/play/BoardGeometry.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"
#include "game/tasks/GameNodeTask.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/words/LettersManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace object_task_testing {

// A board object that records the hits it is given.
class RecordingObject : public GameNode {
  public:
    RecordingObject() = default;
    static RecordingObject* create() { return engine::createInitialized<RecordingObject>(); }
    void hit(int n) override {
        hitCalls.push_back(n);
        GameNode::hit(n);
    }
    std::vector<int> hitCalls;
};

// A 6 x 10 board the test lays out by hand, seen by the tasks through the play manager. Cell (c, r) holds
// at most one object; objects on it are children of the board node, so they count as placed.
class TestBoard final : public PlayScene {
  public:
    explicit TestBoard(engine::Node* scene) : scene_(scene), board_(BaseNode::create()) {
        scene->addChild(board_.get());
    }
    ~TestBoard() { board_->removeFromParent(); }

    std::vector<LetterNode*> usableLetters() override {
        std::vector<LetterNode*> letters;
        for (const auto& column : cells_) {
            for (GameNode* node : column) {
                auto* letter = dynamic_cast<LetterNode*>(node);
                if (letter != nullptr && letter->lockState == 0)
                    letters.push_back(letter);
            }
        }
        return letters;
    }
    engine::Vec2 convertGamePosToWorldPos(GamePos cell) override {
        return board_->convertToWorldSpace({boardCellX(cell.x), boardCellY(cell.y)});
    }
    engine::Vec2 getWorldPosForTip(GameTipType type) override { return {}; }
    engine::Node* sceneNode() override { return scene_; }
    engine::Node* boardNode() override { return board_.get(); }
    GameNode* getNode(int column, int row) const override {
        if (column < 0 || column >= GAME::COL_COUNT || row < 0 || row >= GAME::ROW_COUNT)
            return nullptr;
        return cells_[static_cast<size_t>(column)][static_cast<size_t>(row)];
    }

    // Puts the object on the cell, replacing whatever was there.
    void place(GameNode* node, GamePos cell) {
        const engine::RefPtr<GameNode> keep(node);
        if (GameNode* old = getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)))
            take(old);
        node->removeFromParent();
        node->gamePos = cell;
        node->setPosition(boardCellX(cell.x), boardCellY(cell.y));
        board_->addChild(node, node->boardZOrder);
        cells_[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)] = node;
    }
    LetterNode* placeLetter(GamePos cell, const std::string& letter) {
        LetterNode* tile = play_testing::BoardLetter::create(letter);
        place(tile, cell);
        return tile;
    }
    // A letter tile on every empty cell.
    void fillLetters(const std::string& letter = "a") {
        for (int c = 0; c < GAME::COL_COUNT; ++c) {
            for (int r = 0; r < GAME::ROW_COUNT; ++r) {
                const GamePos cell(static_cast<float>(c), static_cast<float>(r));
                if (getNode(c, r) == nullptr)
                    placeLetter(cell, letter);
            }
        }
    }
    // Takes the object off the board.
    void take(GameNode* node) {
        for (auto& column : cells_) {
            for (GameNode*& held : column) {
                if (held == node)
                    held = nullptr;
            }
        }
        node->removeFromParent();
    }
    // Takes the destroyed objects off, as the scene does after a word.
    void clearDestroyed() {
        for (auto& column : cells_) {
            for (GameNode* node : column) {
                if (node != nullptr && node->destroyed())
                    take(node);
            }
        }
    }
    // The first filling of the board: every offered object goes to its own cell when that is still empty,
    // then the implementer hears that the filling is over.
    std::vector<GameNode*> firstFill(GameNodesProtocol& objects) {
        std::vector<GameNode*> placed;
        for (GameNode* node : objects.addNodes()) {
            if (getNode(static_cast<int>(node->gamePos.x), static_cast<int>(node->gamePos.y)) != nullptr)
                continue;
            place(node, node->gamePos);
            placed.push_back(node);
        }
        objects.setupFinished();
        return placed;
    }

  private:
    engine::Node* scene_;
    engine::RefPtr<BaseNode> board_;
    std::array<std::array<GameNode*, GAME::ROW_COUNT>, GAME::COL_COUNT> cells_{};
};

// The play state of an object task's test: every cell free, a test board as the running level scene, a
// letter supply for new tiles, level 1 in the save record.
class ObjectTaskTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        board = std::make_unique<TestBoard>(scene);
        GamePlayManager* manager = GamePlayManager::getInstance();
        manager->gameScene = board.get();
        manager->freePositions.clear();
        for (int cell = 0; cell < GAME::COL_COUNT * GAME::ROW_COUNT; ++cell)
            manager->freePositions.push_back(cell);
        LettersManager::getInstance()->reset();
        LettersManager::getInstance()->setLetters({"a", "t", "c", "k", "o", "s"});
        setLevel(1);
    }

    void TearDown() override {
        tasks_.clear();
        GamePlayManager::getInstance()->gameScene = nullptr;
        GamePlayManager::getInstance()->freePositions.clear();
        board.reset();
        LettersManager::getInstance()->reset();
        LettersManager::getInstance()->setLetters({});
        PlayTest::TearDown();
    }

    // A task made as the kind table makes it, kept alive for the test, its widget on the scene as the
    // level's task bar holds it.
    template <typename Task>
    Task* makeTask() {
        auto* task = static_cast<Task*>(Task::create());
        tasks_.emplace_back(task);
        if (task->taskInfoNode != nullptr)
            scene->addChild(task->taskInfoNode);
        return task;
    }

    static std::vector<int>& freeCells() { return GamePlayManager::getInstance()->freePositions; }
    // Takes every cell out of the free cells but the first `left`.
    static void keepFreeCells(size_t left) { freeCells().resize(left); }

    std::unique_ptr<TestBoard> board;

  private:
    std::vector<engine::RefPtr<BaseTask>> tasks_;
};

}  // namespace object_task_testing
