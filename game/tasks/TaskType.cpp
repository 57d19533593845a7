/*
 * Answers questions about task kinds: their properties, the kinds and barriers they go with, the
 * levels they may appear on, and the making of a task. The properties sit in kKinds and the
 * factories in creators, both indexed by the number of the kind, so the enum, the rows and the
 * array size must change together. Lookups in kKinds go through kindOf, which sends numbers out of
 * range to row 0. The compatibility lists are mostly built by exclusion, so a new kind is allowed
 * in them until it is excluded.
 */
#include "game/tasks/TaskType.h"

#include <algorithm>
#include <climits>

#include "game/tasks/BaseTask.h"
#include "game/words/LanguageManager.h"

namespace {

// One row of kKinds. The rows carry no number of their own, so their order alone ties them to the
// enum.
struct TaskKind {
    const char* debugName;
    const char* descriptionKey;  // "" when the kind has no tip
    int priority;
    int wordHintPriority;
    // The first level on which the kind is a candidate; INT_MAX in row 0 keeps unreal kinds out.
    int minLevel;
    SoundType coverHit;
    SoundType coverSpread;
};

constexpr SoundType kNoSound = SoundType(0);

// Indexed by the kind, 1 to 18.
const TaskKind kKinds[] = {
    {"", "", 0, 0, INT_MAX, kNoSound, kNoSound},
    {"taskLetterCount", "", 0, -100, 1, kNoSound, kNoSound},
    {"taskWordsMinLength", "", 0, 100, 1, kNoSound, kNoSound},
    {"taskWordsExactLength", "", 0, 100, 1, kNoSound, kNoSound},
    {"taskWordsContain", "", 0, 100, 1, kNoSound, kNoSound},
    {"taskWordsBeginWith", "", 0, 100, 1, kNoSound, kNoSound},
    {"taskWordsChain", "", 0, 100, 1, kNoSound, kNoSound},
    {"taskUseLetterNode", "TASK_USE_LETTER_DESCRIPTION", 0, 0, 25, kNoSound, kNoSound},
    {"taskTiles", "TASK_TILES_DESCRIPTION", 0, 0, 1, kNoSound, kNoSound},
    {"taskPearl", "TASK_COLLECT_NODES_DESCRIPTION", 200, 0, 1, kNoSound, kNoSound},
    {"taskGold", "TASK_COLLECT_NODES_DESCRIPTION", 100, 0, 1, kNoSound, kNoSound},
    {"taskTrash", "TASK_COLLECT_NODES_DESCRIPTION", 0, 0, 1, kNoSound, kNoSound},
    {"taskSquid", "TASK_COLLECT_NODES_DESCRIPTION", INT_MAX, 0, 250, kNoSound, kNoSound},
    {"taskCoin", "TASK_COINS_DESCRIPTION", INT_MAX, 0, 150, kNoSound, kNoSound},
    {"taskMonster", "TASK_MONSTER_DESCRIPTION", INT_MAX, 0, 350, kNoSound, kNoSound},
    {"taskViral", "TASK_COLLECT_NODES_DESCRIPTION", 150, 0, 100, SoundType::taskViralHit,
     SoundType::taskViralSpread},
    {"taskIce", "TASK_COLLECT_NODES_DESCRIPTION", 150, 0, 200, SoundType::taskIceHit,
     SoundType::taskIceSpread},
    {"taskBoss", "TASK_COLLECT_NODES_DESCRIPTION", INT_MAX, 0, 50, kNoSound, kNoSound},
    {"taskMultiHit", "TASK_MULTI_HIT_DESCRIPTION", INT_MAX, 200, 400, kNoSound, kNoSound},
};

// The class behind each kind, 1 to 18; a kind whose class is not built makes no task.
TaskCreator creators[19] = {};

// Relies on LetterCount being the lowest real number and MultiHit the highest. A kind added after
// MultiHit stays unreal until this bound and taskTypeLastType are moved.
bool isRealKind(TaskType type) {
    return type >= TaskType::LetterCount && type <= TaskType::MultiHit;
}

// None, End and anything outside the range answer like kind 0.
const TaskKind& kindOf(TaskType type) {
    return isRealKind(type) ? kKinds[static_cast<int>(type)] : kKinds[0];
}

// The word kinds must keep adjacent numbers, now 1 to 6, for this range test to hold.
bool isWordKind(TaskType type) {
    return type >= TaskType::LetterCount && type <= TaskType::WordsChain;
}

}  // namespace

int taskTypePriority(TaskType type) {
    return kindOf(type).priority;
}

int taskTypeWordHintPriority(TaskType type) {
    return kindOf(type).wordHintPriority;
}

int taskTypeMinLevel(TaskType type) {
    return kindOf(type).minLevel;
}

// Real kinds have no upper limit. For the others the INT_MIN here and the INT_MAX of
// taskTypeMinLevel form an empty range, so no level matches them.
int taskTypeMaxLevel(TaskType type) {
    return isRealKind(type) ? INT_MAX : INT_MIN;
}

TaskType taskTypeFirstType() {
    return TaskType::LetterCount;
}

TaskType taskTypeLastType() {
    return TaskType::MultiHit;
}

// Written out by hand because the order matters: taskTypeAllTypesForLevel keeps it. A new kind
// must be added here too, while taskTypeAllTypesExcept picks it up from the number range.
std::vector<TaskType> taskTypeAllTypes() {
    using T = TaskType;
    return {T::WordsMinLength, T::Trash, T::Coin,    T::WordsContain,     T::Tiles,         T::Boss,
            T::WordsChain,     T::Gold,  T::Squid,   T::WordsExactLength, T::UseLetterNode, T::Ice,
            T::WordsBeginWith, T::Pearl, T::Monster, T::LetterCount,      T::MultiHit,      T::Viral};
}

std::vector<TaskType> taskTypeAllWordTypes() {
    using T = TaskType;
    return {T::LetterCount,  T::WordsMinLength, T::WordsExactLength,
            T::WordsContain, T::WordsBeginWith, T::WordsChain};
}

std::vector<TaskType> taskTypeAllClimbFallTypes() {
    return {TaskType::Squid, TaskType::Coin, TaskType::Monster};
}

std::vector<TaskType> taskTypeAllSpreadTypes() {
    return {TaskType::Ice, TaskType::Viral};
}

std::vector<TaskType> taskTypeAllTypesExcept(const std::vector<TaskType>& excluded) {
    std::vector<TaskType> kinds;
    for (int value = static_cast<int>(taskTypeFirstType()); value <= static_cast<int>(taskTypeLastType());
         ++value) {
        const auto type = static_cast<TaskType>(value);
        if (std::find(excluded.begin(), excluded.end(), type) == excluded.end())
            kinds.push_back(type);
    }
    return kinds;
}

// Lists the kinds that may stand beside the given one. A word kind, for example, excludes the 6
// word kinds, itself among them, and is left with 12 of the 18.
std::vector<TaskType> taskTypeCompatibleTaskTypes(TaskType type) {
    using T = TaskType;
    if (isWordKind(type))
        return taskTypeAllTypesExcept(taskTypeAllWordTypes());
    switch (type) {
        case T::UseLetterNode: {
            std::vector<T> excluded = taskTypeAllWordTypes();
            excluded.push_back(T::UseLetterNode);
            return taskTypeAllTypesExcept(excluded);
        }
        case T::Tiles:
        case T::Pearl:
        case T::Gold:
        case T::Trash:
            return taskTypeAllTypesExcept({type});
        case T::Squid:
        case T::Coin:
        case T::Monster:
        case T::MultiHit:
            // Squid, Coin and Monster exclude one another and themselves, which leaves 15 kinds.
            return taskTypeAllTypesExcept(taskTypeAllClimbFallTypes());
        case T::Viral:
        case T::Ice:
            // The two spreading kinds exclude each other as well as themselves.
            return taskTypeAllTypesExcept({T::Viral, T::Ice});
        // Boss has no case of its own and ends here with None and End: an empty list, so no other
        // kind goes with it.
        default:
            return {};
    }
}

std::vector<BarrierType> taskTypeCompatibleBarrierTypes(TaskType type) {
    using T = TaskType;
    using B = BarrierType;
    // Covers numbers 1 to 10, that is the word kinds, UseLetterNode, Tiles, Pearl and Gold, which
    // go with every barrier. Renumbering the enum would change who falls in this range.
    if (type >= T::LetterCount && type <= T::Gold)
        return barrierTypeAllTypesExcept({});
    switch (type) {
        case T::Trash:
            return barrierTypeAllTypesExcept({B::Trash});
        case T::Squid: {
            std::vector<B> excluded = barrierTypeCoverSourceTypes();
            // Squid shares the cover-source exclusion with Coin, Monster and MultiHit, and gives
            // up LetterBomb on top of it.
            excluded.push_back(B::LetterBomb);
            return barrierTypeAllTypesExcept(excluded);
        }
        case T::Coin:
        case T::Monster:
        case T::MultiHit:
            return barrierTypeAllTypesExcept(barrierTypeCoverSourceTypes());
        case T::Viral:
        case T::Ice: {
            std::vector<B> excluded = barrierTypeAllCoverTypes();
            excluded.push_back(B::Bomb);
            excluded.push_back(B::LetterBomb);
            return barrierTypeAllTypesExcept(excluded);
        }
        case T::Boss:
            return barrierTypeAllTypesExcept(barrierTypeGameNodeCoverTypes());
        default:
            return {};
    }
}

bool taskTypeCanFilterWordHintsByLength(TaskType type) {
    return type != TaskType::WordsExactLength;
}

int taskTypeCountForLevel(int level) {
    return 2;
}

// The first three levels name both of their tasks, as many as taskTypeCountForLevel asks for. Any
// other level requires none.
std::vector<TaskType> taskTypeRequiredTypesForLevel(int level) {
    switch (level) {
        case 1:
            return {TaskType::Tiles, TaskType::WordsMinLength};
        case 2:
            return {TaskType::Tiles, TaskType::Gold};
        case 3:
            return {TaskType::Trash, TaskType::WordsContain};
        default:
            return {};
    }
}

std::vector<TaskType> taskTypeAllTypesForLevel(int level) {
    std::vector<TaskType> kinds;
    for (TaskType type : taskTypeAllTypes()) {
        // Both ends count. On level 250 Squid, with a minimum of 250, is a candidate, while
        // Monster, with 350, is not.
        if (taskTypeMinLevel(type) <= level && level <= taskTypeMaxLevel(type))
            kinds.push_back(type);
    }
    return kinds;
}

// Kinds out of range are ignored, which keeps the index inside the array and slot 0 null. A null
// creator disconnects a kind.
void taskTypeSetCreator(TaskType type, TaskCreator creator) {
    if (isRealKind(type))
        creators[static_cast<int>(type)] = creator;
}

BaseTask* taskTypeCreateTask(TaskType type) {
    if (!isRealKind(type) || creators[static_cast<int>(type)] == nullptr)
        return nullptr;
    BaseTask* task = creators[static_cast<int>(type)]();
    // The kind is stored only after the creator has returned, so code running inside create()
    // cannot count on it.
    if (task != nullptr)
        task->setTaskType(type);
    return task;
}

std::string taskTypeDebugName(TaskType type) {
    return kindOf(type).debugName;
}

std::string taskTypeDescription(TaskType type) {
    // The key is tested first so that a kind without a tip never reaches the language lookup.
    const std::string key = kindOf(type).descriptionKey;
    return key.empty() ? std::string() : LanguageManager::getString(key);
}

SoundType taskTypeSoundTypeCoverHit(TaskType type) {
    return kindOf(type).coverHit;
}

SoundType taskTypeSoundTypeCoverSpread(TaskType type) {
    return kindOf(type).coverSpread;
}

SoundType taskTypeMusic(TaskType type) {
    return type == TaskType::Boss ? SoundType::musicTaskBoss : SoundType::musicGame;
}
