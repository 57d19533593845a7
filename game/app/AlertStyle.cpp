/*
 * Works out colours and positions for alert backgrounds from plain values, without creating nodes.
 * Strip and tile counts are rounded up, so a part left over at the edge becomes a whole strip or
 * tile and the result may reach past the given size.
 */
#include "game/app/AlertStyle.h"

#include <cmath>

namespace {
constexpr float kPatternTileSpacing = 50;
}

engine::Color4B alertBackgroundColorGetColor(AlertBackgroundColor color) {
    // Compared without sign: a negative value counts as above the blue ones.
    if (static_cast<unsigned>(color) > static_cast<unsigned>(AlertBackgroundColor::language))
        return {200, 32, 32, 255};
    return {20, 116, 213, 255};
}

// Values 1 and 3 lie on the right, 2 and 3 at the top. Anything above 3 counts as the top right
// corner, and a negative value as the bottom left.
engine::Vec2 alertCornerTypeGetPos(AlertCornerType type, engine::Size size) {
    const int value = static_cast<int>(type);
    const bool right = value == 1 || value == 3 || value > 3;
    const bool top = value == 2 || value == 3 || value > 3;
    return {right ? size.width : 0, top ? size.height : 0};
}

float backgroundHeightRoundedUp(float height) {
    return std::ceil(height / kBackgroundStripHeight) * kBackgroundStripHeight;
}

// A height of 40 gives three strips: the bottom centre at 7.5, one middle at 22.5 and the top at
// 37.5. With a single strip, top and bottom share 7.5 and there is no middle.
BackgroundStrips backgroundStripsForHeight(float height) {
    const int count = static_cast<int>(std::ceil(height / kBackgroundStripHeight));
    BackgroundStrips strips;
    strips.topY = kBackgroundStripHeight * static_cast<float>(count) - kBackgroundStripHeight / 2;
    strips.bottomY = kBackgroundStripHeight / 2;
    for (int i = 0; i + 2 < count; ++i)
        strips.middleYs.push_back((static_cast<float>(i) + 1.5f) * kBackgroundStripHeight);
    return strips;
}

std::vector<engine::Vec2> alertPatternTileCentres(engine::Size size) {
    // A width of 120 gives three columns, centred at 25, 75 and 125.
    const int columns = static_cast<int>(std::ceil(size.width / kPatternTileSpacing));
    const int rows = static_cast<int>(std::ceil(size.height / kPatternTileSpacing));
    static constexpr float kColumnOffsets[] = {0, -15, 15};
    std::vector<engine::Vec2> centres;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            centres.emplace_back(
                (static_cast<float>(column) + 0.5f) * kPatternTileSpacing,
                (static_cast<float>(row) + 0.5f) * kPatternTileSpacing + kColumnOffsets[column % 3]);
        }
    }
    return centres;
}
