#pragma once

#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Scene.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"

namespace task_testing {

// A level scene with a board and a task bar at known places.
class FlightScene : public engine::Scene, public PlayScene {
  public:
    static FlightScene* create() { return engine::createInitialized<FlightScene>(); }
    bool init() override {
        if (!Scene::init())
            return false;
        board = engine::Node::create();
        // Flight starts are worked out from this point: an object at (85, -153) on the board is at
        // (245, 87) in the scene.
        board->setPosition({160, 240});
        addChild(board);
        bar = engine::Node::create();
        bar->setPosition({100, 400});
        addChild(bar);
        return true;
    }
    std::vector<LetterNode*> usableLetters() override { return {}; }
    engine::Vec2 convertGamePosToWorldPos(GamePos cell) override { return {}; }
    engine::Vec2 getWorldPosForTip(GameTipType type) override { return {}; }
    engine::Node* sceneNode() override { return this; }
    engine::Node* boardNode() override { return board; }

    std::vector<engine::Node*> childrenAt(int z) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : getChildren()) {
            if (child->getLocalZOrder() == z)
                found.push_back(child);
        }
        return found;
    }

    // The stand-ins flying to a task's icon.
    std::vector<engine::Node*> flights() const { return childrenAt(25000); }

    // The copies of letter tiles flying to a task's icon, in flight order.
    std::vector<LetterNode*> flyingLetters() const {
        std::vector<LetterNode*> found;
        for (engine::Node* flight : flights()) {
            for (engine::Node* inner : flight->getChildren()) {
                if (auto* letter = dynamic_cast<LetterNode*>(inner))
                    found.push_back(letter);
            }
        }
        return found;
    }

    engine::Node* board = nullptr;
    engine::Node* bar = nullptr;
};

}  // namespace task_testing
