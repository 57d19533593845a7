/*
 * Fills the kind table in TaskType.cpp, so that taskTypeCreateTask can build a task from its kind
 * without that file naming any task class. The table starts out all null, and a kind asked for
 * before this has run gives a null task, so the connection must be made before the first task is
 * created. Running it twice does no harm, because each entry is simply stored again.
 */
#include "game/tasks/TaskClasses.h"

#include "game/tasks/BossTask.h"
#include "game/tasks/CoinTask.h"
#include "game/tasks/GoldTask.h"
#include "game/tasks/IceTask.h"
#include "game/tasks/MonsterTask.h"
#include "game/tasks/MultiHitTask.h"
#include "game/tasks/PearlTask.h"
#include "game/tasks/SquidTask.h"
#include "game/tasks/TaskType.h"
#include "game/tasks/TilesTask.h"
#include "game/tasks/TrashTask.h"
#include "game/tasks/UseLetterNodeTask.h"
#include "game/tasks/ViralTask.h"
#include "game/tasks/words/LetterCountTask.h"
#include "game/tasks/words/WordsBeginWithTask.h"
#include "game/tasks/words/WordsChainTask.h"
#include "game/tasks/words/WordsContainTask.h"
#include "game/tasks/words/WordsExactLengthTask.h"
#include "game/tasks/words/WordsMinLengthTask.h"

// All 18 real kinds are connected here, in no particular order. A new kind needs a line of its
// own, or taskTypeCreateTask answers null for it.
void connectTaskClasses() {
    taskTypeSetCreator(TaskType::Boss, &BossTask::create);
    taskTypeSetCreator(TaskType::Squid, &SquidTask::create);
    // TaskCreator is a plain function pointer that returns BaseTask*. A create() declared to
    // return its own class does not convert to that type, but a lambda without captures does, and
    // it converts the result on return.
    taskTypeSetCreator(TaskType::LetterCount, []() -> BaseTask* { return LetterCountTask::create(); });
    taskTypeSetCreator(TaskType::Tiles, []() -> BaseTask* { return TilesTask::create(); });
    taskTypeSetCreator(TaskType::UseLetterNode, &UseLetterNodeTask::create);
    taskTypeSetCreator(TaskType::WordsMinLength, &WordsMinLengthTask::create);
    taskTypeSetCreator(TaskType::WordsExactLength, &WordsExactLengthTask::create);
    taskTypeSetCreator(TaskType::Pearl, []() -> BaseTask* { return PearlTask::create(); });
    taskTypeSetCreator(TaskType::Gold, []() -> BaseTask* { return GoldTask::create(); });
    taskTypeSetCreator(TaskType::Trash, []() -> BaseTask* { return TrashTask::create(); });
    taskTypeSetCreator(TaskType::Coin, []() -> BaseTask* { return CoinTask::create(); });
    taskTypeSetCreator(TaskType::Monster, []() -> BaseTask* { return MonsterTask::create(); });
    taskTypeSetCreator(TaskType::MultiHit, []() -> BaseTask* { return MultiHitTask::create(); });
    taskTypeSetCreator(TaskType::WordsContain, &WordsContainTask::create);
    taskTypeSetCreator(TaskType::WordsBeginWith, &WordsBeginWithTask::create);
    taskTypeSetCreator(TaskType::WordsChain, &WordsChainTask::create);
    taskTypeSetCreator(TaskType::Ice, []() -> BaseTask* { return IceTask::create(); });
    taskTypeSetCreator(TaskType::Viral, []() -> BaseTask* { return ViralTask::create(); });
}
