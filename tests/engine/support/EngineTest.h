#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Every engine test starts and ends with a clean director and an empty autorelease pool.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Director& director() { return *engine::Director::getInstance(); }

    // Runs a fresh scene and returns it.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

    void steps(int count, float dt) {
        for (int i = 0; i < count; ++i)
            director().step(dt);
    }

    // For logging nodes: outlives the scenes, which the director ends in TearDown.
    std::vector<std::string> lifecycleLog;
};

// A node that logs its lifecycle calls as "<name>.<call>".
class LoggingNode : public engine::Node {
  public:
    static LoggingNode* create(std::vector<std::string>* log, const std::string& name) {
        auto* node = engine::createInitialized<LoggingNode>();
        node->log_ = log;
        node->setName(name);
        return node;
    }
    void setLog(std::vector<std::string>* log) { log_ = log; }
    void onEnter() override {
        Node::onEnter();
        record("onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        record("onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        record("onExitTransitionDidStart");
    }
    void onExit() override {
        Node::onExit();
        record("onExit");
    }
    void cleanup() override {
        Node::cleanup();
        record("cleanup");
    }

  private:
    void record(const char* call) {
        if (log_)
            log_->push_back(getName() + "." + call);
    }
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace enginetest
