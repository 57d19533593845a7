#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// Which alert a background belongs to; all but the word-error alert share one blue.
enum class AlertBackgroundColor : int {
    common = 0,
    task = 1,
    levelCompleted = 2,
    loseLife = 3,
    shop = 4,
    language = 5,
    wordError = 6,
};

engine::Color4B alertBackgroundColorGetColor(AlertBackgroundColor color);

// The corner of an alert that a decoration sits on.
enum class AlertCornerType : int {
    bottomLeft = 0,
    bottomRight = 1,
    topLeft = 2,
    topRight = 3,
};

// The corner's point in the alert's own coordinates.
engine::Vec2 alertCornerTypeGetPos(AlertCornerType type, engine::Size size);

// Alert and tip backgrounds are built of strips this high.
inline constexpr float kBackgroundStripHeight = 15;

// The height rounded up to whole strips.
float backgroundHeightRoundedUp(float height);

// Where the strips of a background of that (rounded) height go: the centre y of each, bottom first.
struct BackgroundStrips {
    float topY = 0;
    float bottomY = 0;
    std::vector<float> middleYs;
};
BackgroundStrips backgroundStripsForHeight(float height);

// Centres of the pattern tiles of an alert background of that size, column by column; tiles are 50 points
// apart and every column of three is staggered 0, -15, +15.
std::vector<engine::Vec2> alertPatternTileCentres(engine::Size size);
