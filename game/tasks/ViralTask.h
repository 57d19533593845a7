#pragma once

#include <string>

#include "game/tasks/CoverTask.h"

// Clear all the viral growth: it pins letter tiles, and each one destroyed takes its letter with it.
class ViralTask : public CoverTask {
  public:
    static ViralTask* create();
    ViralTask() = default;

    engine::Node* createTaskIcon() override;
    std::string taskInfo() override;
    CoverNode* createNode() override;
    int scoreMul() override;
};
