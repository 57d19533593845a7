/*
 * Checks tasks inside a real GameScene, from the composed level to the widgets in its task bar.
 * One fixture compares the bar with the manager's list of widgets before and after a level change.
 * The other makes each task kind create a letter count task, then follows an accepted word from
 * the board through the flights to the widgets' numbers and asks a task for word hints, which
 * arrive later through the main thread queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/core/MainThreadQueue.h"
#include "game/app/TipNodes.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/play/GameSceneLayout.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/tasks/words/LetterCountTask.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"

namespace {

class TaskBarTest : public scene_testing::GameSceneTest {};

std::vector<TaskInfoNode*> widgetsIn(engine::Node* bar) {
    std::vector<TaskInfoNode*> widgets;
    for (engine::Node* child : bar->getChildren()) {
        // The cast passes over children of the bar that are not widgets and keeps the order of the
        // rest.
        if (auto* widget = dynamic_cast<TaskInfoNode*>(child))
            widgets.push_back(widget);
    }
    return widgets;
}

TEST_F(TaskBarTest, TheTaskBarHoldsTheWidgetsOfTheComposedLevelOnly) {
    GameScene* scene = enterLevel(1);
    EXPECT_EQ(GamePlayManager::getInstance()->gameScene->sceneNode(), scene);
    EXPECT_EQ(GamePlayManager::getInstance()->gameScene->boardNode(), scene->getGameFieldNode());

    for (bool nextLevel : {false, true}) {
        SCOPED_TRACE(nextLevel ? "after the next level" : "first level");
        if (nextLevel) {
            // The scene object stays the same across the restart, so widgets left over from the
            // first level would still be found in its bar.
            scene->restart(true);
            step(0.01f);
        }
        const std::vector<TaskInfoNode*> widgets = GamePlayManager::getInstance()->taskInfoNodes();
        ASSERT_EQ(widgets.size(), GamePlayManager::getInstance()->getTasks().size());
        ASSERT_FALSE(widgets.empty());
        // Compares the pointers in order, so a leftover, missing or misplaced widget fails here.
        EXPECT_EQ(widgetsIn(scene->getTaskNode()), widgets);
        const int count = static_cast<int>(widgets.size());
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(widgets[i]->getPosition(), engine::Vec2(taskBarWidgetX(i, count), 34)) << i;
    }
}

}  // namespace

namespace {

// Every task of the level counts letters.
class LetterCountLevelTest : public scene_testing::GameSceneTest {
  protected:
    // The creators must be replaced before a level is entered, because the level's tasks are made
    // through them.
    void SetUp() override {
        GameSceneTest::SetUp();
        for (TaskType kind : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(kind, []() -> BaseTask* { return LetterCountTask::create(); });
    }

    // Lets the level come in and closes its task alert and tips.
    GameScene* startLevel() {
        GameScene* scene = enterLevel(1);
        pressOk();
        advance(0.5f);
        // A level without a tip has no holder, and then there is nothing to close.
        if (auto* holder = dynamic_cast<TipHolderNode*>(
                nodeFindChildByTagRecursive(scene, nodeTagValue(NodeTag::tipHolder))))
            holder->closeTip();
        advance(0.5f);
        return scene;
    }

    // A task of another class shows up as null instead of being left out, so the caller can notice
    // it.
    static std::vector<LetterCountTask*> letterTasks() {
        std::vector<LetterCountTask*> found;
        for (BaseTask* task : GamePlayManager::getInstance()->getTasks())
            found.push_back(dynamic_cast<LetterCountTask*>(task));
        return found;
    }
};

TEST_F(LetterCountLevelTest, AnAcceptedWordFliesItsLettersToTheTaskBarAndCounts) {
    GameScene* scene = startLevel();
    const std::vector<LetterCountTask*> tasks = letterTasks();
    ASSERT_FALSE(tasks.empty());
    std::vector<int> needed;
    for (LetterCountTask* task : tasks) {
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->taskInfoNode->countLabel->getString(), std::to_string(task->neededLetters));
        needed.push_back(task->neededLetters);
    }

    spellInColumn(3, "coast");
    scene->enterWordIfPossible();
    ASSERT_EQ(scene->getEnteredWords(), std::vector<std::string>({"coast"}));
    int flying = 0;
    for (engine::Node* child : scene->getChildren())
        flying += child->getLocalZOrder() == 25000 ? 1 : 0;
    // Each task flies its own copies of the five tiles: two tasks would give 10 flights.
    EXPECT_EQ(flying, 5 * static_cast<int>(tasks.size()));
    // The same 1.5 that a single task asks for: the waits of several tasks do not add up.
    EXPECT_FLOAT_EQ(GamePlayManager::getInstance()->gameResultAlertDelay(0), 1.5f);

    // The 2 s on top of the longest fall cover the flight of 1 s and the half second in which the
    // number counts down.
    advance(scene->getMaxFallDuration() + 2.0f);
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i]->leftCount(), needed[i] - 5);
        EXPECT_EQ(tasks[i]->taskInfoNode->countLabel->getString(), std::to_string(needed[i] - 5));
    }
}

TEST_F(LetterCountLevelTest, WordHintsAreWordsOfAtLeastFourLettersFromTheBoard) {
    GameScene* scene = startLevel();
    // Puts t, a, c and o into columns 0 to 3 of row 0, so that "taco" can be spelled from the
    // board.
    int column = 0;
    for (const char* letter : {"t", "a", "c", "o"})
        dynamic_cast<LetterNode*>(scene->getNode(column++, 0))->setLetter(letter);
    LetterCountTask* task = letterTasks().front();
    bool answered = false;
    std::vector<std::string> hints;
    task->getWordHints(scene->usableLetters(), [&](const std::vector<std::string>& words) {
        answered = true;
        hints = words;
    });
    // The limit turns an answer that never comes into a failed assertion instead of an endless
    // loop.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answered && std::chrono::steady_clock::now() < end) {
        // The test steps no frames while it waits, so it drains the queue itself; otherwise the
        // callback would not get to run.
        engine::MainThreadQueue::instance().drain();
        std::this_thread::yield();
    }
    ASSERT_TRUE(answered);
    EXPECT_NE(std::find(hints.begin(), hints.end(), "taco"), hints.end());
    for (const std::string& word : hints)
        EXPECT_GE(engine::utf8Length(word), 4u) << word;
}

}  // namespace
