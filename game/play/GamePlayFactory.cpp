/*
 * Composes a level from its number alone, without randomness in the selection, so the same level
 * gets the same kinds as long as the type tables agree. createGamePlay drives the rest: task kinds
 * are chosen first, barrier kinds must then suit them, and difficulty is shared out once the
 * objects exist. The factory keeps no state between calls; the type functions supply the
 * candidates, counts, compatibility lists and priorities.
 */
#include "game/play/GamePlayFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/barriers/BaseBarrier.h"
#include "game/play/WordCountLimit.h"
#include "game/tasks/BaseTask.h"

namespace {

// A cube root: difficulty climbs fast in early levels and flattens later. An eighth of the way to
// HARDEST_LEVEL already gives half of the range.
constexpr float kLevelExponent = 0.33333334f;

// Levels start at 1; a lower number (a damaged store's) is composed as the first level.
int composedLevel(int level) {
    return std::max(level, 1);
}

bool contains(const std::vector<TaskType>& kinds, TaskType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool contains(const std::vector<BarrierType>& kinds, BarrierType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

GamePlayFactory* GamePlayFactory::getInstance() {
    static GamePlayFactory factory;
    return &factory;
}

int GamePlayFactory::difficultyFromLevel(int storedLevel) const {
    using namespace GAME_PLAY_CONFIG;
    const int level = composedLevel(storedLevel);
    // Levels at a multiple of the interval jump to the top difficulty; the ones between them
    // follow the curve.
    if (level % MAX_LEVEL_DIFFICULTY_INTERVAL == 0)
        return MAX_LEVEL_DIFFICULTY;
    float part = std::pow(static_cast<float>(level) / static_cast<float>(HARDEST_LEVEL), kLevelExponent);
    // Levels beyond HARDEST_LEVEL would otherwise exceed the maximum.
    part = std::min(part, 1.0f);
    return static_cast<int>(part * static_cast<float>(MAX_LEVEL_DIFFICULTY - MIN_LEVEL_DIFFICULTY) +
                            static_cast<float>(MIN_LEVEL_DIFFICULTY));
}

// A lone task carries the full difficulty; with any other count each task gets the scaled and
// rounded share.
int GamePlayFactory::singleTaskDifficulty(int difficulty, int taskCount) const {
    if (taskCount == 1)
        return difficulty;
    return static_cast<int>(
        std::round(GAME_PLAY_CONFIG::SINGLE_LEVEL_DIFFICULTY_MUL * static_cast<float>(difficulty)));
}

// Even picks start from level - 1 and odd picks about half a list further on, so successive picks
// in one level tend to differ while successive levels step through the list. For level 5 and 4
// candidates, pick 0 gives 4 % 4 = 0 and pick 1 gives 7 % 4 = 3.
int GamePlayFactory::getIndex(int level, int candidateCount, int pick) const {
    if (candidateCount <= 0)
        return 0;
    // In 64 bits with a non-negative remainder, so no level overflows or picks outside the list.
    const int64_t start = pick % 2 != 0 ? int64_t{level} + candidateCount / 2 : int64_t{level} - 1;
    const int64_t index = start % candidateCount;
    return static_cast<int>(index < 0 ? index + candidateCount : index);
}

// Required kinds come first and are all kept, even if they exceed the count. The remaining places
// are filled one by one with kinds that suit everything chosen so far.
std::vector<TaskType> GamePlayFactory::taskTypes(int storedLevel) const {
    const int level = composedLevel(storedLevel);
    const int count = taskTypeCountForLevel(level);
    std::vector<TaskType> chosen = taskTypeRequiredTypesForLevel(level);
    std::vector<TaskType> candidates = taskTypeAllTypesForLevel(level);
    for (int i = static_cast<int>(chosen.size()); i < count; ++i) {
        if (chosen.empty()) {
            if (candidates.empty())
                break;
            // Only the very first pick is free of compatibility checks, as there is nothing yet to
            // compare it with.
            const int index = getIndex(level, static_cast<int>(candidates.size()), i);
            chosen.push_back(candidates[index]);
            candidates.erase(candidates.begin() + index);
            continue;
        }
        std::vector<std::vector<TaskType>> chosenLists;
        for (TaskType kind : chosen)
            chosenLists.push_back(taskTypeCompatibleTaskTypes(kind));
        std::vector<TaskType> compatible;
        for (TaskType candidate : candidates) {
            const std::vector<TaskType> candidateList = taskTypeCompatibleTaskTypes(candidate);
            bool fits = true;
            // Compatibility is tested in both directions: each kind must name the other in its
            // list. A kind can therefore repeat here only if its own list names it.
            for (size_t k = 0; k < chosen.size() && fits; ++k)
                fits = contains(chosenLists[k], candidate) && contains(candidateList, chosen[k]);
            if (fits)
                compatible.push_back(candidate);
        }
        // When nothing fits, the place stays empty, so the result may hold fewer kinds than the
        // count.
        if (!compatible.empty())
            chosen.push_back(compatible[getIndex(level, static_cast<int>(compatible.size()), i)]);
    }
    // Higher priority first; the stable sort leaves equal priorities in the order they were
    // chosen.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](TaskType a, TaskType b) { return taskTypePriority(a) > taskTypePriority(b); });
    return chosen;
}

std::vector<BarrierType> GamePlayFactory::barrierTypes(int storedLevel,
                                                       const std::vector<TaskType>& taskKinds) const {
    const int level = composedLevel(storedLevel);
    const int count = barrierTypeCountForLevel(level);
    const std::vector<BarrierType> candidates = barrierTypeAllTypesForLevel(level);
    std::vector<std::vector<BarrierType>> acceptingLists;
    for (TaskType kind : taskKinds)
        acceptingLists.push_back(taskTypeCompatibleBarrierTypes(kind));
    std::vector<BarrierType> chosen;
    for (int i = 0; i < count; ++i) {
        std::vector<BarrierType> compatible;
        for (BarrierType candidate : candidates) {
            // With no tasks and no barrier chosen yet there are no lists to satisfy, and every
            // candidate is accepted.
            const bool accepted =
                std::all_of(acceptingLists.begin(), acceptingLists.end(),
                            [candidate](const auto& list) { return contains(list, candidate); });
            if (accepted)
                compatible.push_back(candidate);
        }
        if (compatible.empty())
            continue;
        chosen.push_back(compatible[getIndex(level, static_cast<int>(compatible.size()), i)]);
        // Later barriers must suit this one as well as the tasks.
        acceptingLists.push_back(barrierTypeCompatibleBarrierTypes(chosen.back()));
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](BarrierType a, BarrierType b) {
        return barrierTypePriority(a) > barrierTypePriority(b);
    });
    return chosen;
}

std::vector<BaseTask*> GamePlayFactory::tasks(int level) const {
    std::vector<BaseTask*> made;
    for (TaskType kind : taskTypes(level)) {
        if (BaseTask* task = taskTypeCreateTask(kind))
            made.push_back(task);
    }
    return made;
}

std::vector<BaseBarrier*> GamePlayFactory::bariers(int level,
                                                   const std::vector<BaseTask*>& levelTasks) const {
    std::vector<TaskType> kinds;
    // The kinds are read from the tasks actually made, so a kind that produced no object does not
    // restrict the barriers.
    for (BaseTask* task : levelTasks)
        kinds.push_back(task->getTaskType());
    std::vector<BaseBarrier*> made;
    for (BarrierType kind : barrierTypes(level, kinds)) {
        if (BaseBarrier* barrier = barrierTypeCreateBarrier(kind))
            made.push_back(barrier);
    }
    return made;
}

std::vector<GamePos> GamePlayFactory::positionsFromTasks(const std::vector<BaseTask*>& levelTasks) const {
    std::vector<GamePos> cells;
    for (BaseTask* task : levelTasks) {
        for (GamePos cell : task->positions())
            cells.push_back(cell);
    }
    // std::unique only drops adjacent repeats, so equal cells must first be brought together by
    // the sort.
    std::sort(cells.begin(), cells.end(),
              [](GamePos a, GamePos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// The order matters: barriers are chosen to suit the finished task list, and they are configured
// last because they receive the cells of tasks that are already configured.
GamePlay GamePlayFactory::createGamePlay(int level) const {
    GamePlay play;
    play.tasks = tasks(level);
    play.limit = WordCountLimit::create();
    play.barriers = bariers(level, play.tasks);
    const int difficulty = difficultyFromLevel(level);
    const int taskDifficulty = singleTaskDifficulty(difficulty, static_cast<int>(play.tasks.size()));
    for (BaseTask* task : play.tasks)
        task->config(taskDifficulty);
    if (!play.barriers.empty()) {
        const std::vector<GamePos> cells = positionsFromTasks(play.tasks);
        // Barriers together get at most half the level's difficulty, split evenly and rounded
        // down: 50 over 2 barriers is 50 / 4 = 12 each. The check for an empty list also prevents
        // a division by zero.
        const int barrierDifficulty = difficulty / (2 * static_cast<int>(play.barriers.size()));
        for (BaseBarrier* barrier : play.barriers)
            barrier->config(barrierDifficulty, cells);
    }
    return play;
}

// One line of text per object, tasks before barriers, each group in its own order.
std::string GamePlayFactory::getInfo(const std::vector<BaseTask*>& levelTasks,
                                     const std::vector<BaseBarrier*>& levelBarriers) const {
    std::string info;
    for (BaseTask* task : levelTasks) {
        info +=
            taskTypeDebugName(task->getTaskType()) +
            formatText(" count %d, armor %d, scores %d\n", {task->count, task->armor, task->baseScores()});
    }
    for (BaseBarrier* barrier : levelBarriers) {
        info += barrierTypeDebugName(barrier->getType()) +
                formatText(" count %d, armor %d\n", {barrier->count, barrier->armor});
    }
    return info;
}
