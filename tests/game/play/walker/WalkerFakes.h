/*
 * Fakes for what the bot deals with: a level scene, its alerts and tips, and the game behind them.
 * Requests to act are written as short strings to a Log owned by the test, while questions are
 * answered from public fields or fixed values. The log pointers start as null and are used
 * unchecked, so a test must set them before the bot acts. Fakes that share one log also show the
 * order of requests between them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "game/app/BaseScene.h"
#include "game/play/Walker.h"
#include "game/play/WalkerAlertProtocol.h"
#include "game/play/WalkerTipHolderNodeProtocol.h"

namespace walker_testing {

using Log = std::vector<std::string>;

// A level scene that records what the bot asks of it.
class FakeLevelScene : public BaseScene, public WalkerGameSceneProtocol {
  public:
    static FakeLevelScene* create() { return engine::createInitialized<FakeLevelScene>(); }
    bool init() override {
        // Set before the base's init, which can then already rely on the kind of scene.
        sceneType = SceneType::game;
        return BaseScene::init();
    }
    void setupLocalization() override {}
    void refreshGameData() override {}

    void walkerWordHint() override { log->push_back("wordHint"); }
    void walkerEnterWord() override { log->push_back("enterWord"); }
    void walkerRefreshLetters() override { log->push_back("refreshLetters"); }
    LevelScores walkerGetScores() const override { return scores; }
    engine::Node* walkerNode() override { return this; }
    // Returned by reference, so the bot and the test work on the same list.
    std::vector<std::string>& walkerEnteredWords() override { return enteredWords; }
    bool walkerShowsModalAlert() override { return modalShown; }

    Log* log = nullptr;
    LevelScores scores;
    std::vector<std::string> enteredWords;
    bool modalShown = false;
};

class FakeAlert : public engine::Node, public WalkerAlertProtocol {
  public:
    static FakeAlert* create() { return engine::createInitialized<FakeAlert>(); }
    void closeAlert() override {
        // The tag tells which alert was closed: one with tag 5 logs "close 5". Logging comes
        // before the removal, which may free this node.
        log->push_back("close " + std::to_string(getTag()));
        removeFromParent(true);
    }
    void continueForRuby() override {
        log->push_back("continueForRuby");
        removeFromParent(true);
    }
    Log* log = nullptr;
};

class FakeTipHolder : public engine::Node, public WalkerTipHolderNodeProtocol {
  public:
    static FakeTipHolder* create() { return engine::createInitialized<FakeTipHolder>(); }
    void closeTip() override {
        log->push_back("closeTip");
        removeFromParent(true);
    }
    Log* log = nullptr;
};

class FakeGame : public WalkerGameProtocol {
  public:
    WalkerGameSceneProtocol* walkerGameScene() override { return scene; }
    int walkerLevel() override { return 12; }
    // Whole-number division: level 12 gives difficulty 2.
    int walkerDifficulty(int level) override { return level / 5; }
    std::string walkerTasksInfo() override { return "tasks: pearls 5"; }
    int walkerContinuePrice() override { return 25; }
    int walkerContinuesPaid() override { return 1; }
    void walkerAddRubies(int count) override { log->push_back("addRubies " + std::to_string(count)); }
    void walkerAddWordHint() override { log->push_back("addWordHint"); }
    int walkerCoins() override { return 100; }

    // Null until a test sets it, which tells the bot that no level is open.
    WalkerGameSceneProtocol* scene = nullptr;
    Log* log = nullptr;
};

}  // namespace walker_testing
