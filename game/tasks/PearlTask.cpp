/*
 * Sets up the pearl task and supplies its nodes, pictures, text and score. Each pearl starts at
 * the maximum armour, and the task icon and the destroy animation share the same picture of a
 * closed pearl.
 */
#include "game/tasks/PearlTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/tasks/PearlNode.h"
#include "game/tasks/TaskCoverage.h"
#include "game/words/LanguageManager.h"

namespace {
constexpr int kSunZOrder = 1000;
constexpr int kMoonZOrder = 1001;
}  // namespace

PearlTask* PearlTask::create() {
    return engine::createInitialized<PearlTask>();
}

void PearlTask::config(int difficulty) {
    nodeArmor = GAME_PLAY_CONFIG::MAX_PEARL_ARMOR;
    // One pearl for every 4 points of difficulty, capped by maxTaskNodeCount: 11 gives at most 2,
    // and anything from 0 to 3 gives none.
    nodeCount = static_cast<int>(std::min(maxTaskNodeCount(), static_cast<float>(difficulty / 4)));
    GameNodeTask::config(nodeArmor, nodeCount);
}

std::string PearlTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_PEARL_INFO");
}

engine::Node* PearlTask::createTaskIcon() {
    // Null works only as long as destroyAnimationNode does not read its argument.
    return destroyAnimationNode(nullptr);
}

BaseNode* PearlTask::destroyAnimationNode(GameNode* node) {
    // Both halves on one spot: the whole pearl.
    BaseNode* pearl = BaseNode::create();
    pearl->addChild(NodeFactory::getInstance()->createSprite(TextureName::nodePearlSun), kSunZOrder);
    pearl->addChild(NodeFactory::getInstance()->createSprite(TextureName::nodePearlMoon), kMoonZOrder);
    return pearl;
}

GameNode* PearlTask::createNode() {
    PearlNode* pearl = PearlNode::create();
    pearl->owner = this;
    return pearl;
}

int PearlTask::scoreMul() {
    return nodeArmor * SCORE::PEARL_PER_ARMOR;
}
