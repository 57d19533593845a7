/*
 * Sets up the gold goal: it limits the number of pieces, makes them for the base class and
 * supplies the icon and the flying copy of a destroyed piece.
 */
#include "game/tasks/GoldTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/tasks/GoldNode.h"
#include "game/tasks/TaskCoverage.h"
#include "game/words/LanguageManager.h"

namespace {
constexpr int kPitchSwings = 4;
constexpr float kPitchAngle = 30;
}  // namespace

GoldTask* GoldTask::create() {
    return engine::createInitialized<GoldTask>();
}

void GoldTask::config(int difficulty) {
    nodeArmor = 1;
    // The smaller value is cut to a whole number: a limit of 12.6 with difficulty 20 gives 12. It
    // is stored in nodeCount because baseScores reads that field, which the base config does not
    // set.
    nodeCount = static_cast<int>(std::min(maxTaskNodeCount(), static_cast<float>(difficulty)));
    GameNodeTask::config(nodeArmor, nodeCount);
}

std::string GoldTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_GOLD_INFO");
}

engine::Node* GoldTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeGold);
}

BaseNode* GoldTask::destroyAnimationNode(GameNode* node) {
    BaseNode* holder = BaseNode::create();
    engine::Sprite* gold = NodeFactory::getInstance()->createSprite(TextureName::nodeGold);
    holder->addChild(gold);
    addDestroyPitching(gold, kPitchSwings, kPitchAngle);
    return holder;
}

GameNode* GoldTask::createNode() {
    GoldNode* gold = GoldNode::create();
    gold->owner = this;
    return gold;
}
