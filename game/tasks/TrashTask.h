#pragma once

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/CollectNodeTask.h"

// Trash blocks, half of them on the board at a time; the refills bring the rest as blocks go. Their
// armour grows with the level on odd levels.
class TrashTask : public CollectNodeTask {
  public:
    static TrashTask* create();
    TrashTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    bool appearAfterSetup() override { return true; }
    GameNode* createNode() override;
    int scoreMul() override { return nodeArmor * SCORE::TRASH_PER_ARMOR; }
    // Leaves BaseTask::armor alone; the armour reaches it through the placement.
    int calcArmor(int minArmor, int maxArmor) override;
};
