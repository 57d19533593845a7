#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/TextureName.h"
#include "game/barriers/BarrierType.h"
#include "game/play/BaseLimit.h"
#include "game/play/LevelScores.h"
#include "game/play/PlayProtocols.h"
#include "game/tasks/TaskType.h"

namespace engine {
class Node;
}
class BaseBarrier;
class BaseTask;
class PlayScene;
class TaskInfoNode;

// A task's icon and text for the task alert.
struct TaskIconDescription {
    engine::Node* icon = nullptr;
    std::string text;
};

// The one object through which the level scene plays a level: it holds the level's tasks, barriers and
// limit and passes every play interface on to them, tasks first, then barriers.
class GamePlayManager : public TaskProtocol,
                        public HintProtocol,
                        public GameNodesProtocol,
                        public GameSceneProtocol,
                        public GameOverProtocol {
  public:
    static GamePlayManager* getInstance();

    // Composes the level of the save record; the number is ignored.
    void config(int difficulty) override;
    void reset() override;
    std::string taskInfo() override;
    void updateInfo() override;
    bool fit(const std::string& word) override;
    void entered(const std::string& word, const std::vector<LetterNode*>& letters) override;
    bool completed() override;
    int baseScores() override { return 0; }

    void getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) override;
    std::vector<GamePos> getHintGamePositions(const std::string& word) override;

    std::vector<GameNode*> addNodes() override;
    void setupFinished() override;

    void gameNodesAppearFinished() override;
    void gameNodesFallingFinished() override;
    float gameResultAlertDelay(float maxFallDuration) override;

    std::vector<GameResult> getGameResult() override;
    // After the falls that follow a word and the spread they bring: a spread that has left three or fewer
    // usable letters ends the level as all letters covered, as after the word itself.
    std::vector<GameResult> getGameResultAfterSpread();
    // After all letters covered it frees letters until a word can be spelled again.
    void continueGame() override;

    std::vector<BaseTask*> getTasks() const { return tasks; }
    std::vector<BaseBarrier*> getBarriers() const { return barriers; }

    void configLimit();
    TextureName limitIconTextureName();
    std::string needLetter();
    std::vector<TaskIconDescription> taskIconsDescriptions();
    std::vector<TaskInfoNode*> taskInfoNodes();
    int increaseLimitPrice() const;
    LevelScores getScores();
    std::vector<GamePos> getTipsPositionsForTaskType(TaskType type);
    std::vector<GamePos> getTipsPositionsForBarrierType(BarrierType type);
    // Lets go of the level; the scene calls it when it goes away.
    void erase();

    int increaseLimitMultiplier = 1;
    // The running level scene; not retained.
    PlayScene* gameScene = nullptr;
    // Absolute cells no task or barrier object has taken yet.
    std::vector<int> freePositions;
    BaseLimit::Callback limitChangedCallback;
    const std::string taskInfoSeparator = "|";
    // Objects whose cover came off during the current word.
    std::vector<GameNode*> uncoveredNodes;

  private:
    struct HintCollection;

    GamePlayManager() = default;

    template <typename Interface>
    std::vector<Interface*> getTaskBarrierItems() const;
    void releaseLevel();
    void takeLevel(std::vector<BaseTask*> newTasks, std::vector<BaseBarrier*> newBarriers,
                   BaseLimit* newLimit);
    void collectTaskHints(const std::shared_ptr<HintCollection>& collection,
                          const std::vector<BaseTask*>& unfinished);
    void taskHintsAnswered(const std::shared_ptr<HintCollection>& collection,
                           const std::vector<std::string>& words, int priority);
    void collectBarrierHints(const std::shared_ptr<HintCollection>& collection);
    // True for an answer to a collection made before the last reset; its asker then gets no words, once.
    bool answeredStale(HintCollection& collection);
    void processHints(HintCollection& collection);
    std::vector<std::string> filterHintsIfNeeded(std::vector<std::string> words) const;
    size_t spreadCoverCount() const;
    void uncoverLettersToContinue();

    // Retained from config to the next config or erase.
    std::vector<BaseTask*> tasks;
    std::vector<BaseBarrier*> barriers;
    BaseLimit* limit = nullptr;
    std::vector<GameResult> gameResults;
    std::vector<GameOverProtocol*> gameOverItems;
    // getGameResult has collected the results of the current word.
    bool resultsAskedThisWord = false;
    // The last gameNodesFallingFinished laid a cover by spreading.
    bool coversSpreadThisFall = false;
    // Raised whenever the level's tasks change or start again, so late hint answers of an earlier
    // collection are dropped.
    int hintGeneration = 0;
};
