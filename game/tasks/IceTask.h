#pragma once

#include <string>

#include "game/tasks/CoverTask.h"

// Break all the ice: ice covers on any object, which still falls under them.
class IceTask : public CoverTask {
  public:
    static IceTask* create();
    IceTask() = default;

    engine::Node* createTaskIcon() override;
    std::string taskInfo() override;
    CoverNode* createNode() override;
    int scoreMul() override;
};
