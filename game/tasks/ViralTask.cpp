/*
 * Supplies what is specific to the viral kind of cover task: icon, description, score factor and
 * the cover nodes, each tied to this task as its owner.
 */
#include "game/tasks/ViralTask.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/barriers/ViralNode.h"
#include "game/words/LanguageManager.h"

ViralTask* ViralTask::create() {
    return engine::createInitialized<ViralTask>();
}

engine::Node* ViralTask::createTaskIcon() {
    engine::Sprite* icon = NodeFactory::getInstance()->createSprite(TextureName::nodeViral);
    // Premultiplied blending takes the colors as already scaled by alpha.
    icon->setBlendFunc(engine::BlendFunc::Premultiplied);
    return icon;
}

std::string ViralTask::taskInfo() {
    return LanguageManager::getString("TASK_VIRAL_INFO");
}

CoverNode* ViralTask::createNode() {
    ViralNode* cover = ViralNode::create();
    cover->owner = this;
    return cover;
}

int ViralTask::scoreMul() {
    return SCORE::VIRAL;
}
