#pragma once

#include "game/app/Constants.h"

// The most cells one task's objects may take: 42 of the 60, worked out in single precision like the
// placement rule, so that the cut of a count agrees with it.
inline float maxTaskNodeCount() {
    return GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_TASK * static_cast<float>(GAME::COL_COUNT) *
           static_cast<float>(GAME::ROW_COUNT);
}
