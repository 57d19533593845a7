#pragma once

#include <string>
#include <vector>

#include "game/barriers/BarrierType.h"
#include "game/play/BoardGeometry.h"
#include "game/tasks/TaskType.h"

class BaseBarrier;
class BaseLimit;
class BaseTask;

// A composed level; the objects are autoreleased and the receiver retains what it keeps.
struct GamePlay {
    std::vector<BaseTask*> tasks;
    std::vector<BaseBarrier*> barriers;
    BaseLimit* limit = nullptr;
};

// Turns a level number into its difficulty, tasks, barriers and limit. Levels start at 1; any lower number
// is composed as level 1.
class GamePlayFactory {
  public:
    static GamePlayFactory* getInstance();

    int difficultyFromLevel(int level) const;
    int singleTaskDifficulty(int difficulty, int taskCount) const;
    int getIndex(int level, int candidateCount, int pick) const;
    std::vector<TaskType> taskTypes(int level) const;
    std::vector<BarrierType> barrierTypes(int level, const std::vector<TaskType>& taskKinds) const;
    // One new task per kind of taskTypes; a kind without a class is left out.
    std::vector<BaseTask*> tasks(int level) const;
    // One new barrier per kind of barrierTypes for the tasks' kinds; a kind without a class is left out.
    std::vector<BaseBarrier*> bariers(int level, const std::vector<BaseTask*>& levelTasks) const;
    // Every task's cells, sorted by column then row, without repeats.
    std::vector<GamePos> positionsFromTasks(const std::vector<BaseTask*>& levelTasks) const;
    GamePlay createGamePlay(int level) const;
    std::string getInfo(const std::vector<BaseTask*>& levelTasks,
                        const std::vector<BaseBarrier*>& levelBarriers) const;

  private:
    GamePlayFactory() = default;
};
