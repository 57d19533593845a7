#include "game/tasks/TaskClasses.h"

#include "game/tasks/TaskType.h"

void connectTaskClasses() {}
