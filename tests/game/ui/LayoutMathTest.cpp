/*
 * Checks pure layout arithmetic, so it needs neither a scene nor a fixture. One half covers how
 * alert backgrounds are built from strips, tiles, colours and corners; the other covers how tips
 * and bubbles are shifted to stay inside the safe area. Expected values are mostly written as sums
 * of the parts that make them up, so a changed margin can be traced to its term.
 */
#include <gtest/gtest.h>

#include "game/app/AlertStyle.h"
#include "game/app/SafeAreaPlacement.h"

namespace {

TEST(AlertStyleTest, HeightsRoundUpToWholeStrips) {
    // Strips are 15 high. A height of 57 needs 57 / 15 = 3.8, so four strips and 60 points; top
    // and bottom take two, which leaves two in the middle.
    const std::vector<std::tuple<float, float, size_t>> cases = {
        // height, rounded, middle strips
        {100, 105, 5}, {45, 45, 1}, {57, 60, 2}, {15, 15, 0}, {30, 30, 0}, {30.5f, 45, 1}, {317, 330, 20},
    };
    for (const auto& [height, rounded, middles] : cases) {
        EXPECT_FLOAT_EQ(backgroundHeightRoundedUp(height), rounded) << height;
        // Strips are computed from the rounded height, not the raw one. At 15 the top and bottom
        // centres coincide at 7.5.
        const BackgroundStrips strips = backgroundStripsForHeight(rounded);
        EXPECT_FLOAT_EQ(strips.topY, rounded - 7.5f) << height;
        EXPECT_FLOAT_EQ(strips.bottomY, 7.5f) << height;
        ASSERT_EQ(strips.middleYs.size(), middles) << height;
        for (size_t i = 0; i < middles; ++i)
            EXPECT_FLOAT_EQ(strips.middleYs[i], (static_cast<float>(i) + 1.5f) * 15) << height << " " << i;
    }
}

TEST(AlertStyleTest, PatternTilesAreStaggeredByColumn) {
    const auto centres = alertPatternTileCentres({260, 105});
    ASSERT_EQ(centres.size(), 6u * 3u);  // ceil(260 / 50) columns, ceil(105 / 50) rows
    // The shift repeats every three columns. The lowest tile of column 1 is therefore at (75, 10)
    // instead of (75, 25).
    const float offsets[] = {0, -15, 15, 0, -15, 15};
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Tiles are listed column by column, with three rows in each.
            const engine::Vec2 centre = centres[static_cast<size_t>(column * 3 + row)];
            EXPECT_FLOAT_EQ(centre.x, 25 + 50.0f * static_cast<float>(column));
            EXPECT_FLOAT_EQ(centre.y, 25 + 50.0f * static_cast<float>(row) + offsets[column]);
        }
    }
}

TEST(AlertStyleTest, ColoursAndCorners) {
    for (int value = 0; value <= 5; ++value)
        EXPECT_EQ(alertBackgroundColorGetColor(static_cast<AlertBackgroundColor>(value)),
                  engine::Color4B(20, 116, 213, 255))
            << value;
    // Values outside 0 to 5, negative ones included, fall back to a second colour.
    for (int value : {6, 7, -1})
        EXPECT_EQ(alertBackgroundColorGetColor(static_cast<AlertBackgroundColor>(value)),
                  engine::Color4B(200, 32, 32, 255))
            << value;

    const engine::Size size(260, 120);
    // Value 4 gives the same point as 3, the corner at full width and full height.
    const std::vector<std::tuple<int, float, float>> corners = {
        {0, 0, 0}, {1, 260, 0}, {2, 0, 120}, {3, 260, 120}, {4, 260, 120}};
    for (const auto& [type, x, y] : corners)
        EXPECT_EQ(alertCornerTypeGetPos(static_cast<AlertCornerType>(type), size), engine::Vec2(x, y))
            << type;
}

TEST(SafeAreaPlacementTest, TipCentresStayInsideTheSafeArea) {
    const engine::Rect safe(10, 20, 300, 440);
    const engine::Size tip(154, 60);
    // The margins differ by side: 5 left, 2 right, 3 below and 2 above, added to half the tip's
    // size of 77 x 30.
    const std::vector<std::tuple<engine::Vec2, engine::Vec2>> cases = {
        {{160, 240}, {160, 240}},                 // fits: unchanged
        {{0, 240}, {10 + 77 + 5, 240}},           // too far left
        {{400, 240}, {10 + 300 - 77 - 2, 240}},   // too far right
        {{160, 0}, {160, 20 + 30 + 3}},           // too low
        {{160, 1000}, {160, 20 + 440 - 30 - 2}},  // too high
        {{-50, -50}, {92, 53}},                   // both
    };
    for (const auto& [wanted, expected] : cases) {
        const engine::Vec2 got = tipCentreInSafeArea(wanted, tip, safe);
        EXPECT_FLOAT_EQ(got.x, expected.x) << wanted.x << "," << wanted.y;
        EXPECT_FLOAT_EQ(got.y, expected.y) << wanted.x << "," << wanted.y;
    }
    // A balloon larger than the safe area takes the right and top bounds.
    const engine::Vec2 tooBig = tipCentreInSafeArea({1000, 1000}, {400, 500}, safe);
    // The two limits cross here: the left one would be 10 + 200 + 5 = 215 and the right one is
    // 108. The right one wins.
    EXPECT_FLOAT_EQ(tooBig.x, 310 - 200 - 2);
    EXPECT_FLOAT_EQ(tooBig.y, 460 - 250 - 2);
}

TEST(SafeAreaPlacementTest, BubblesShiftSidewaysOnly) {
    const engine::Rect safe(0, 0, 320, 480);
    EXPECT_FLOAT_EQ(bubbleCentreXInSafeArea(160, 100, safe), 160);
    EXPECT_FLOAT_EQ(bubbleCentreXInSafeArea(20, 100, safe), 55);
    EXPECT_FLOAT_EQ(bubbleCentreXInSafeArea(300, 100, safe), 268);
    // A bubble wider than the area follows the same rule: 320 - 200 - 2 = 118 wins over the left
    // limit of 205.
    EXPECT_FLOAT_EQ(bubbleCentreXInSafeArea(160, 400, safe), 118);
}

}  // namespace
