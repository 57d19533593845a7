#include "game/tasks/TaskClasses.h"

#include "game/tasks/BossTask.h"
#include "game/tasks/SquidTask.h"
#include "game/tasks/TaskType.h"
#include "game/tasks/TilesTask.h"
#include "game/tasks/UseLetterNodeTask.h"
#include "game/tasks/words/LetterCountTask.h"
#include "game/tasks/words/WordsExactLengthTask.h"
#include "game/tasks/words/WordsMinLengthTask.h"

void connectTaskClasses() {
    taskTypeSetCreator(TaskType::Boss, &BossTask::create);
    taskTypeSetCreator(TaskType::Squid, &SquidTask::create);
    taskTypeSetCreator(TaskType::LetterCount, []() -> BaseTask* { return LetterCountTask::create(); });
    taskTypeSetCreator(TaskType::Tiles, []() -> BaseTask* { return TilesTask::create(); });
    taskTypeSetCreator(TaskType::UseLetterNode, &UseLetterNodeTask::create);
    taskTypeSetCreator(TaskType::WordsMinLength, &WordsMinLengthTask::create);
    taskTypeSetCreator(TaskType::WordsExactLength, &WordsExactLengthTask::create);
}
