#pragma once

#include <cstdint>
#include <vector>

#include "game/tasks/TaskType.h"

// What one tile of a word task's icon shows.
enum class TaskWordsLetterItem : std::int32_t {
    Blank = 0,
    Letter = 1,
    Number = 2,
    Dots = 3,
};

// The tiles of the kind's icon, left to right; none for the kinds that are not word kinds.
std::vector<TaskWordsLetterItem> taskWordsLetterItems(TaskType type);
// The tile that carries the task's own length or letter; -1 when no tile beyond the first does.
int taskWordsLetterVariableItemIndexes(TaskType type);
