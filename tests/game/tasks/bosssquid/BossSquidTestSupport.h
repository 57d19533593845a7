#pragma once

#include <gtest/gtest.h>

#include "game/app/NodeFactory.h"
#include "game/play/GameScene.h"
#include "game/play/LetterNode.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace bosssquid_testing {

// Whether the sprite shows that picture.
inline bool shows(engine::Sprite* sprite, TextureName name) {
    return sprite != nullptr && sprite->getTexture() == NodeFactory::getInstance()->textureForName(name);
}

// The level scene with its board; without enterLevel the play manager has no level scene.
class BoardTest : public scene_testing::GameSceneTest {
  protected:
    LetterNode* letterAt(int column, int row) const {
        return dynamic_cast<LetterNode*>(scene_->getNode(column, row));
    }
    engine::Node* field() const { return scene_->getGameFieldNode(); }
};

}  // namespace bosssquid_testing
