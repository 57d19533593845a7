/*
 * Sets up trash blocks as a task: config turns difficulty into a number of blocks of equal armor,
 * so thicker blocks mean fewer of them, lets the base class set them up and queues those left
 * over. calcArmor supplies the armor from the level, and createNode makes the blocks.
 */
#include "game/tasks/TrashTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/TrashNode.h"
#include "game/tasks/TaskCoverage.h"
#include "game/words/LanguageManager.h"

TrashTask* TrashTask::create() {
    return engine::createInitialized<TrashTask>();
}

void TrashTask::config(int difficulty) {
    const int armour = calcArmor(1, GAME_PLAY_CONFIG::MAX_TRASH_ARMOR);
    nodeArmor = armour;
    const int count =
        static_cast<int>(std::min(maxTaskNodeCount(), static_cast<float>(divIntRoundUp(difficulty, armour))));
    nodeCount = count;
    // Half at a time, but never none: a lone block must still come onto the board.
    maxNodesOnBoard = std::max(count / 2, std::min(count, 1));
    GameNodeTask::config(armour, count);
    // Blocks beyond the free cells wait in the queue and come with the refills.
    while (static_cast<int>(nodes.size()) < count) {
        // If nothing can be appended, nodes stops growing and the loop would not end.
        if (appendQueuedNode(nodeArmor) == nullptr)
            break;
    }
}

// Even levels get minArmor. On odd ones the ascending steps decide: with steps 10 and 30, level 7
// gives 1, level 15 gives 2 and level 31 the maximum.
int TrashTask::calcArmor(int minArmor, int maxArmor) {
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    if (level % 2 == 0)
        return minArmor;
    const std::vector<int>& steps = GAME_PLAY_CONFIG::TRASH_ARMOR_LEVELS;
    const auto step = std::find_if(steps.begin(), steps.end(), [level](int value) { return value > level; });
    if (step == steps.end())
        return GAME_PLAY_CONFIG::MAX_TRASH_ARMOR;
    return 1 + static_cast<int>(step - steps.begin());
}

std::string TrashTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_TRASH_INFO");
}

engine::Node* TrashTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeTrashArmor1);
}

BaseNode* TrashTask::destroyAnimationNode(GameNode* node) {
    BaseNode* holder = BaseNode::create();
    // The first armor picture is used whatever armor the block had.
    holder->addChild(NodeFactory::getInstance()->createSprite(TextureName::nodeTrashArmor1));
    return holder;
}

GameNode* TrashTask::createNode() {
    TrashNode* trash = TrashNode::create();
    trash->owner = this;
    return trash;
}
