/*
 * Surrounds the play code with objects a test can steer: scripted tasks and barriers, a fake level
 * scene and a fake progress source. Their answers are public fields that the test fills in, and
 * what the game tells them comes back as log lines, counters or stored callbacks. A test connects
 * the creators it needs, lets the play manager build its level from them and then reads those
 * fields. Creators, callbacks and the current progress are global, so the fixture clears them
 * after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/app/UserInfoManager.h"
#include "game/barriers/BaseBarrier.h"
#include "game/barriers/CoverSpreadLogic.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayProgress.h"
#include "game/play/PlayScene.h"
#include "game/tasks/BaseTask.h"
#include "tests/game/ui/UiTest.h"

namespace play_testing {

// Empties the play manager, disconnects every task and barrier kind and drops the current progress.
inline void clearPlay() {
    GamePlayManager::getInstance()->erase();
    // The callback may capture a fixture that is about to be destroyed, so it must not stay in the
    // singleton.
    GamePlayManager::getInstance()->limitChangedCallback = nullptr;
    // The loops go over raw enum values, 0 to 19 for tasks and 0 to 11 for barriers. A kind added
    // above these bounds needs the bound raised, or its creator stays connected for the next test.
    for (int kind = 0; kind <= 19; ++kind)
        taskTypeSetCreator(static_cast<TaskType>(kind), nullptr);
    for (int kind = 0; kind <= 11; ++kind)
        barrierTypeSetCreator(static_cast<BarrierType>(kind), nullptr);
    PlayProgress::setCurrent(nullptr);
}

// A task of any kind whose answers the test sets; it records what it is told.
class ScriptedTask : public BaseTask {
  public:
    ScriptedTask() = default;
    // Has the shape of a TaskCreator, so its address can be registered for a task kind.
    static BaseTask* make() { return engine::createInitialized<ScriptedTask>(); }

    void config(int difficulty) override {
        // Keeps the difficulty of each call, so a test can see how often and in what order the
        // task was configured. The scripted barrier keeps only the latest.
        configDifficulties.push_back(difficulty);
        log("config");
    }
    void reset() override { log("reset"); }
    std::string taskInfo() override { return info; }
    void updateInfo() override { log("updateInfo"); }
    bool fit(const std::string& word) override {
        // A filled fitWords overrides the flag: with fitWords {"cat"} and fits true, "dog" still
        // does not fit.
        return fitWords.empty() ? fits : std::find(fitWords.begin(), fitWords.end(), word) != fitWords.end();
    }
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override {
        log("entered " + word);
        // Any entered word completes the task, whether or not fit() would accept it.
        if (completesOnWord)
            done = true;
    }
    bool completed() override { return done; }
    int baseScores() override { return scores; }
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback callback) override {
        // The callback is stored before it is answered, so the newest request has index size() -
        // 1. With answerAtOnce off, the test calls answerHints() later and can reply late or out
        // of order.
        hintRequests.push_back(std::move(callback));
        if (answerAtOnce)
            answerHints(hintRequests.size() - 1);
    }
    void answerHints(size_t request) {
        // Works on a copy because the callback may ask for hints again. That would push into
        // hintRequests, and a reallocation would destroy the stored function while it runs.
        WordHintsCallback callback = hintRequests[request];
        callback(hintWords);
    }
    std::vector<GamePos> getHintGamePositions(const std::string& word) override { return hintCells; }
    int leftCount() override { return 0; }
    engine::Node* createTaskIcon() override { return nullptr; }
    std::vector<GamePos> positions() override { return cells; }
    float gameResultAlertDelay(float fall) override { return alertDelay; }
    void gameNodesFallingFinished() override {
        // Calling an empty std::function throws, so a task without this hook has to skip it.
        if (afterFalls)
            afterFalls();
    }

    void log(const std::string& call) {
        // Writes the debug name of the kind and then the call, ending for example in "entered
        // cat". Several tasks and barriers can share one list, which then shows their order
        // relative to each other.
        if (calls != nullptr)
            calls->push_back(taskTypeDebugName(getTaskType()) + " " + call);
    }

    // Not owned: the list must outlive the task. While it is null, nothing is logged.
    std::vector<std::string>* calls = nullptr;
    std::vector<int> configDifficulties;
    std::string info;
    bool fits = false;
    // When not empty, the only words the task fits.
    std::vector<std::string> fitWords;
    bool done = false;
    bool completesOnWord = false;
    int scores = 0;
    bool answerAtOnce = true;
    std::vector<std::string> hintWords;
    // Answered requests are not removed, so an index stays valid and a request can even be
    // answered twice.
    std::vector<WordHintsCallback> hintRequests;
    std::vector<GamePos> hintCells;
    std::vector<GamePos> cells;
    float alertDelay = 0;
    // Runs when the board has settled after a word, as a spreading cover does.
    std::function<void()> afterFalls;
};

// A barrier of any kind whose answers the test sets.
class ScriptedBarrier : public BaseBarrier {
  public:
    ScriptedBarrier() = default;
    static BaseBarrier* make() { return engine::createInitialized<ScriptedBarrier>(); }

    void config(int difficulty, const std::vector<GamePos>& taskPositions) override {
        configDifficulty = difficulty;
        configCells = taskPositions;
        log("config");
    }
    void update(const std::vector<LetterNode*>& wordLetters) override { log("update"); }
    void reset() override { log("reset"); }
    GameNode* createNode() override { return nullptr; }
    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override {
        // Answers inside the call; there is no delayed mode as in the scripted task.
        done(hintWords);
    }
    std::vector<GamePos> getHintGamePositions(const std::string& word) override { return {}; }
    std::vector<GameNode*> addNodes() override { return {}; }
    void setupFinished() override { log("setupFinished"); }

    void log(const std::string& call) {
        if (calls != nullptr)
            calls->push_back(barrierTypeDebugName(getType()) + " " + call);
    }

    std::vector<std::string>* calls = nullptr;
    // Stays -1 until config() runs.
    int configDifficulty = -1;
    std::vector<GamePos> configCells;
    std::vector<std::string> hintWords;
};

// A task that can end the game, like a squid reaching the top.
class GameOverTask : public ScriptedTask, public GameOverProtocol {
  public:
    GameOverTask() = default;
    static BaseTask* make() { return engine::createInitialized<GameOverTask>(); }
    std::vector<GameResult> getGameResult() override { return reporting; }
    void continueGame() override {
        ++continues;
        // Clearing the report is what lets play continue; otherwise the next query would return
        // the same result again.
        reporting.clear();
    }
    std::vector<GameResult> reporting;
    int continues = 0;
};

// A barrier whose covers spread.
class SpreadingBarrier : public ScriptedBarrier, public CoverSpreadLogic {
  public:
    SpreadingBarrier() = default;
    static BaseBarrier* make() { return engine::createInitialized<SpreadingBarrier>(); }
};

// A letter tile on a board of the test's making.
class BoardLetter : public LetterNode {
  public:
    BoardLetter() = default;
    static BoardLetter* create(const std::string& letter) {
        BoardLetter* node = engine::createInitialized<BoardLetter>();
        node->setLetter(letter);
        return node;
    }
};

// The level scene as the play manager sees it.
class FakePlayScene : public PlayScene {
  public:
    std::vector<LetterNode*> usableLetters() override {
        std::vector<LetterNode*> usable;
        for (LetterNode* letter : letters) {
            // Any nonzero lock makes a tile unusable. The order of the remaining tiles is kept.
            if (letter->lockState == 0)
                usable.push_back(letter);
        }
        return usable;
    }
    GameNode* getNode(int column, int row) const override {
        // Keys are (column, row). A cell the test did not fill gives null, as an empty cell.
        const auto found = board.find({column, row});
        return found == board.end() ? nullptr : found->second;
    }
    // Cell (2, 3) becomes (200, 300), so a test can read the cell back from a position.
    engine::Vec2 convertGamePosToWorldPos(GamePos cell) override { return {cell.x * 100, cell.y * 100}; }
    // Carries the tip type in x, so a test can tell which tip was asked for. The y of -1 sets it
    // apart from positions of cells with rows from 0 up.
    engine::Vec2 getWorldPosForTip(GameTipType type) override { return {static_cast<float>(type), -1}; }
    void showBoomAnimation() override { ++booms; }
    // Independent of board: a tile that must be found both as a usable letter and by its cell has
    // to be put in both.
    std::vector<LetterNode*> letters;
    int booms = 0;
    std::map<std::pair<int, int>, GameNode*> board;
};

// Set bonuses and quest reports of the test's choosing.
class FakeProgress : public PlayProgress {
  public:
    float setBonusValue(SetBonusType type) override {
        const auto found = bonuses.find(type);
        // A bonus the test did not set counts as 0.
        return found == bonuses.end() ? 0 : found->second;
    }
    EquipmentSet equippedSet() override { return set; }
    void hintUsed() override { ++hintQuestAdvances; }
    std::map<SetBonusType, float> bonuses;
    EquipmentSet set = EquipmentSet::none;
    int hintQuestAdvances = 0;
};

// A fresh install on the built assets, a running scene, recorded sounds, the test's progress source and no
// task or barrier classes but those a test connects.
class PlayTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = runScene();
        UserInfoManager::resetInstance();
        // Hands out the address of a fixture member, so clearPlay() must withdraw it before the
        // fixture dies.
        PlayProgress::setCurrent(&progress);
    }

    void TearDown() override {
        // Runs before the base class tears down, while the objects the play manager holds can
        // still be released normally.
        clearPlay();
        UserInfoManager::resetInstance();
        UiTest::TearDown();
    }

    // One creator serves all kinds of its group; pass another, such as GameOverTask::make, to
    // change what is built.
    static void connectAllKinds(TaskCreator task = &ScriptedTask::make,
                                BarrierCreator barrier = &ScriptedBarrier::make) {
        for (TaskType kind : taskTypeAllTypesExcept({}))
            taskTypeSetCreator(kind, task);
        for (BarrierType kind : barrierTypeAllTypesExcept({}))
            barrierTypeSetCreator(kind, barrier);
    }

    static void setLevel(int level) {
        // Has to come after SetUp(), which resets the user data and would discard the level.
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
    }

    // Frames of 0.01 s.
    static void run(float seconds) { advance(seconds, 0.01f); }

    engine::Scene* scene = nullptr;
    FakeProgress progress;
};

}  // namespace play_testing
