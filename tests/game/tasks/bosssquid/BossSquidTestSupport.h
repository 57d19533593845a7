#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/NodeFactory.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GameScene.h"
#include "game/play/LetterNode.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace bosssquid_testing {

// Whether the sprite shows that picture.
inline bool shows(engine::Sprite* sprite, TextureName name) {
    return sprite != nullptr && sprite->getTexture() == NodeFactory::getInstance()->textureForName(name);
}

// The first level from `from` on whose kinds the composer puts `kind`.
inline int firstLevelWith(TaskType kind, int from) {
    for (int level = from;; ++level) {
        const std::vector<TaskType> kinds = GamePlayFactory::getInstance()->taskTypes(level);
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            return level;
    }
}

// The level scene with its board; without enterLevel the play manager has no level scene.
class BoardTest : public scene_testing::GameSceneTest {
  protected:
    LetterNode* letterAt(int column, int row) const {
        return dynamic_cast<LetterNode*>(scene_->getNode(column, row));
    }
    engine::Node* field() const { return scene_->getGameFieldNode(); }

    // Only this kind has a class: the composed levels hold its task and no other.
    static void connectOnly(TaskType kind, TaskCreator creator) {
        for (TaskType other : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(other, nullptr);
        taskTypeSetCreator(kind, creator);
    }

    // How many of the sounds played since the last call were of that file name.
    int playedCount(const std::string& name) {
        const std::vector<std::string> files = playedSounds();
        return static_cast<int>(std::count_if(files.begin(), files.end(), [&name](const std::string& file) {
            return file.find(name) != std::string::npos;
        }));
    }
};

}  // namespace bosssquid_testing
