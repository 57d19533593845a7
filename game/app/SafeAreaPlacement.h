#pragma once

#include "engine/base/Geometry.h"

// Where a tip balloon of that size is centred when it should be centred at `wanted`: inside the safe area,
// 5 points from its left and bottom edges and 2 from its right and top edges (the shadow side). The right and
// top bounds are tested first, so they win for a balloon that does not fit.
engine::Vec2 tipCentreInSafeArea(engine::Vec2 wanted, engine::Size tipSize, const engine::Rect& safeArea);

// The x a speech bubble of that width centred at `centreX` (world) moves to so that it lies inside the safe
// area, 5 points from the left edge and 2 from the right; the right bound wins when it does not fit.
float bubbleCentreXInSafeArea(float centreX, float bubbleWidth, const engine::Rect& safeArea);
