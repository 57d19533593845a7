#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/barriers/CoverNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/LetterNodeContainer.h"
#include "tests/game/play/PlayTestSupport.h"

namespace cover_testing {

// A board object that is not a letter tile, like a trash block or a task's pearl.
class BlockNode : public GameNode {
  public:
    BlockNode() = default;
    static BlockNode* create() { return engine::createInitialized<BlockNode>(); }
};

// The level scene as its tasks and barriers see it, with a node for their timers.
class FakeLevelScene : public engine::Node, public play_testing::FakePlayScene {
  public:
    FakeLevelScene() = default;
    static FakeLevelScene* create() { return engine::createInitialized<FakeLevelScene>(); }
    engine::Node* sceneNode() override { return this; }
};

// A small board of the test's making: objects under a board node in the running scene, found through the
// play manager's scene, with plain letter tiles from a letter pool of its own.
class CoverTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        levelScene = FakeLevelScene::create();
        scene->addChild(levelScene);
        board = engine::Node::create();
        levelScene->addChild(board);
        pool = LetterNodeContainer::create();
        scene->addChild(pool);
        GamePlayManager* play = GamePlayManager::getInstance();
        play->gameScene = levelScene;
        play->uncoveredNodes.clear();
        play->freePositions.clear();
        for (int cell = 0; cell < 60; ++cell)
            play->freePositions.push_back(cell);
    }

    void TearDown() override {
        GamePlayManager::getInstance()->uncoveredNodes.clear();
        GamePlayManager::getInstance()->gameScene = nullptr;
        PlayTest::TearDown();
    }

  public:
    // Puts the object on the board at the cell.
    template <typename Node>
    Node* place(Node* node, GamePos cell) {
        node->gamePos = cell;
        node->setPosition({boardCellX(cell.x), boardCellY(cell.y)});
        board->addChild(node, node->boardZOrder);
        levelScene->board[{static_cast<int>(cell.x), static_cast<int>(cell.y)}] = node;
        if (auto* letter = dynamic_cast<LetterNode*>(node); letter != nullptr && node->owner == pool)
            levelScene->letters.push_back(letter);
        return node;
    }

    LetterNode* letterAt(GamePos cell, const std::string& text = "a") {
        LetterNode* letter = pool->get();
        letter->setLetter(text);
        return place(letter, cell);
    }

    BlockNode* blockAt(GamePos cell, engine::Ref* owner = nullptr) {
        BlockNode* block = BlockNode::create();
        block->owner = owner;
        return place(block, cell);
    }

    void fillWithLetters() {
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 10; ++r)
                letterAt({static_cast<float>(c), static_cast<float>(r)});
        }
    }

    GameNode* at(GamePos cell) const {
        return levelScene->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }

    // Lays the cover over the object as the level scene does when it fills the board.
    static void lay(CoverNode* cover, GameNode* object) {
        cover->gamePos = object->gamePos;
        object->addChild(cover, CoverNode::kCoverZOrder);
        cover->setPosition({0, 0});
        object->lockState = cover->lockKind;
    }

    // The object the cover lies on.
    static GameNode* under(GameNode* cover) { return dynamic_cast<GameNode*>(cover->getParent()); }

    static bool hasCover(GameNode* object) {
        const auto& children = object->getChildren();
        return std::any_of(children.begin(), children.end(),
                           [](engine::Node* child) { return dynamic_cast<CoverNode*>(child) != nullptr; });
    }

    static bool showsPicture(GameNode* node, TextureName name) {
        return node->getBackgroundSprite() != nullptr &&
               node->getBackgroundSprite()->getTexture() == NodeFactory::getInstance()->textureForName(name);
    }

    size_t eventCount(const std::string& category) const {
        size_t n = 0;
        for (const auto& event : events())
            n += event.category == category;
        return n;
    }

    // How many of the sounds played since the last call are the named one.
    size_t playedCount(const std::string& sound) {
        size_t n = 0;
        for (const std::string& file : playedSounds())
            n += file.find(sound) != std::string::npos;
        return n;
    }

    engine::Node* board = nullptr;
    LetterNodeContainer* pool = nullptr;
    FakeLevelScene* levelScene = nullptr;
};

}  // namespace cover_testing
