#pragma once

#include <string>
#include <vector>

#include "game/app/SoundType.h"
#include "game/barriers/BarrierType.h"

class BaseTask;

// The kinds of level task. The numbers are stored (the record of task tips), so they never change.
enum class TaskType {
    None = 0,
    LetterCount = 1,
    WordsMinLength = 2,
    WordsExactLength = 3,
    WordsContain = 4,
    WordsBeginWith = 5,
    WordsChain = 6,
    UseLetterNode = 7,
    Tiles = 8,
    Pearl = 9,
    Gold = 10,
    Trash = 11,
    Squid = 12,
    Coin = 13,
    Monster = 14,
    Viral = 15,
    Ice = 16,
    Boss = 17,
    MultiHit = 18,
    End = 19,
};

// Values outside 1 to 18 answer like None and End: priority 0, no levels, empty lists and texts, no sound,
// the game music, a null task.
int taskTypePriority(TaskType type);
int taskTypeWordHintPriority(TaskType type);
int taskTypeMinLevel(TaskType type);
int taskTypeMaxLevel(TaskType type);
TaskType taskTypeFirstType();
TaskType taskTypeLastType();

// The composer's candidate order.
std::vector<TaskType> taskTypeAllTypes();
std::vector<TaskType> taskTypeAllWordTypes();
std::vector<TaskType> taskTypeAllClimbFallTypes();
std::vector<TaskType> taskTypeAllSpreadTypes();
// Every kind from the first to the last, ascending, that is not excluded.
std::vector<TaskType> taskTypeAllTypesExcept(const std::vector<TaskType>& excluded);

std::vector<TaskType> taskTypeCompatibleTaskTypes(TaskType type);
std::vector<BarrierType> taskTypeCompatibleBarrierTypes(TaskType type);
bool taskTypeCanFilterWordHintsByLength(TaskType type);

int taskTypeCountForLevel(int level);
std::vector<TaskType> taskTypeRequiredTypesForLevel(int level);
// The candidates of the level in candidate order.
std::vector<TaskType> taskTypeAllTypesForLevel(int level);

// Makes a new autoreleased task of one class (its create()); null when it cannot be made.
using TaskCreator = BaseTask* (*)();
// Connects a kind to the class that serves it.
void taskTypeSetCreator(TaskType type, TaskCreator creator);
// A new autoreleased task of the kind with its kind stored; null for 0, 19, a kind without a class and a
// task that could not be made.
BaseTask* taskTypeCreateTask(TaskType type);

std::string taskTypeDebugName(TaskType type);
// The interface text of the kind's tip; "" without a lookup for the kinds without one.
std::string taskTypeDescription(TaskType type);
SoundType taskTypeSoundTypeCoverHit(TaskType type);
SoundType taskTypeSoundTypeCoverSpread(TaskType type);
SoundType taskTypeMusic(TaskType type);
