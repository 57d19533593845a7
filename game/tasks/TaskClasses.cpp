#include "game/tasks/TaskClasses.h"

#include "game/tasks/TaskType.h"
#include "game/tasks/TilesTask.h"

void connectTaskClasses() {
    taskTypeSetCreator(TaskType::Tiles, []() -> BaseTask* { return TilesTask::create(); });
}
