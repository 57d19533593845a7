#include "game/tasks/BaseTask.h"

#include "game/app/Constants.h"

void BaseTask::updateInfo() {
    // The widget shows leftCount() once it is part of the game; without a widget there is nothing to show.
}

float BaseTask::gameResultAlertDelay(float maxFallDuration) {
    return destroyAnimating
               ? TIME::GAME_OBJECT_DESTROY_ANIMATION + TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION
               : 0;
}
