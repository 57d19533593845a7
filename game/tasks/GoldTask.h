#pragma once

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/CollectNodeTask.h"

// Gold pieces of one armour that fall with the board; each word takes the pieces its tiles touch.
class GoldTask : public CollectNodeTask {
  public:
    static GoldTask* create();
    GoldTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    bool appearAfterSetup() override { return false; }
    GameNode* createNode() override;
    int scoreMul() override { return SCORE::GOLD; }
};
