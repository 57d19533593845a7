#pragma once

#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/tasks/CollectNodeTask.h"

// Pearls of full armour spread over the board; each word hits the pearls its tiles touch.
class PearlTask : public CollectNodeTask {
  public:
    static PearlTask* create();
    PearlTask() = default;

    void config(int difficulty) override;
    std::string taskInfo() override;
    engine::Node* createTaskIcon() override;
    BaseNode* destroyAnimationNode(GameNode* node) override;
    bool appearAfterSetup() override { return false; }
    GameNode* createNode() override;
    int scoreMul() override;
};
