/*
 * Supplies the ice covers, icon, text and score that CoverTask needs for its rules.
 */
#include "game/tasks/IceTask.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/barriers/IceNode.h"
#include "game/words/LanguageManager.h"

IceTask* IceTask::create() {
    return engine::createInitialized<IceTask>();
}

engine::Node* IceTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeIce);
}

std::string IceTask::taskInfo() {
    return LanguageManager::getString("TASK_ICE_INFO");
}

CoverNode* IceTask::createNode() {
    IceNode* cover = IceNode::create();
    // The owner is set here so that both the first covers and the spread ones are tied to this
    // task.
    cover->owner = this;
    return cover;
}

int IceTask::scoreMul() {
    return SCORE::ICE;
}
