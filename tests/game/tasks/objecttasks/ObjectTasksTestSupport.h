#pragma once

#include <numeric>

#include "tests/game/tasks/objects/ObjectTaskTestSupport.h"

namespace objecttasks_testing {

// The object tasks' play state: the shared test board, and tasks configured as the composer does it.
class ObjectTasksTest : public object_task_testing::ObjectTaskTest {
  protected:
    static void freeAllCells() {
        freeCells().resize(60);
        std::iota(freeCells().begin(), freeCells().end(), 0);
    }

    // A task made as the kind table makes it and configured with the difficulty.
    template <typename Task>
    Task* configured(int difficulty) {
        Task* task = makeTask<Task>();
        task->config(difficulty);
        return task;
    }
};

}  // namespace objecttasks_testing
