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

// A Base (a node or a scene) that logs its lifecycle calls as "<name>.<call>".
template <typename Base>
class LifecycleLogging : public Base {
  public:
    void setLog(std::vector<std::string>* log) { log_ = log; }
    void onEnter() override {
        Base::onEnter();
        record("onEnter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        record("onEnterTransitionDidFinish");
    }
    void onExitTransitionDidStart() override {
        Base::onExitTransitionDidStart();
        record("onExitTransitionDidStart");
    }
    void onExit() override {
        Base::onExit();
        record("onExit");
    }
    void cleanup() override {
        Base::cleanup();
        record("cleanup");
    }

  protected:
    template <typename Self>
    static Self* createLogging(std::vector<std::string>* log, const std::string& name) {
        auto* logging = engine::createInitialized<Self>();
        logging->setLog(log);
        logging->setName(name);
        return logging;
    }

  private:
    void record(const char* call) {
        if (log_)
            log_->push_back(this->getName() + "." + call);
    }
    std::vector<std::string>* log_ = nullptr;
};

class LoggingNode : public LifecycleLogging<engine::Node> {
  public:
    static LoggingNode* create(std::vector<std::string>* log, const std::string& name) {
        return createLogging<LoggingNode>(log, name);
    }
};

class LoggingScene : public LifecycleLogging<engine::Scene> {
  public:
    static LoggingScene* create(std::vector<std::string>* log, const std::string& name) {
        return createLogging<LoggingScene>(log, name);
    }
};

}  // namespace enginetest
