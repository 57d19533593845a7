/*
 * Checks the arithmetic of a board six columns wide and ten rows high: which cells touch, how a
 * cell turns into an index and back, and where cell centres lie in board coordinates. Cells are
 * written {column, row}, counted from the bottom left. The tests call free functions and share no
 * state.
 */
#include <gtest/gtest.h>

#include "game/play/BoardGeometry.h"

namespace {

using Cells = std::vector<GamePos>;

// The order in the lists is part of the check: left, right, below, above. Cells off the board are
// left out, so a corner has two neighbours.
TEST(BoardGeometryTest, NeighboursInWalkingOrderStayOnTheBoard) {
    EXPECT_EQ(getNeighbors({0, 0}), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(getNeighbors({5, 9}), (Cells{{4, 9}, {5, 8}}));
    EXPECT_EQ(getNeighbors({2, 4}), (Cells{{1, 4}, {3, 4}, {2, 3}, {2, 5}}));
    EXPECT_EQ(getHorizontalNeighbors({5, 3}), (Cells{{4, 3}}));
    EXPECT_EQ(getVerticalNeighbors({1, 0}), (Cells{{1, 1}}));
}

TEST(BoardGeometryTest, SideAndCornerNeighbours) {
    EXPECT_FALSE(isNeighbors({1, 1}, {1, 1}));
    EXPECT_FALSE(isNeighbors({1, 1}, {2, 2}));
    EXPECT_TRUE(isNeighbors({1, 1}, {1, 2}));
    EXPECT_TRUE(isNeighbors({3, 1}, {2, 1}));
    EXPECT_FALSE(isNeighbors({1, 1}, {3, 1}));
    EXPECT_TRUE(isDiagonalNeighbors({1, 1}, {2, 2}));
    EXPECT_TRUE(isDiagonalNeighbors({1, 1}, {0, 2}));
    EXPECT_FALSE(isDiagonalNeighbors({1, 1}, {1, 2}));
}

TEST(BoardGeometryTest, AbsoluteIndexesRunRowByRowFromTheBottomLeft) {
    EXPECT_EQ(gamePosAbsToPoint(59), GamePos(5, 9));
    EXPECT_EQ(gamePosAbsToPoint(6), GamePos(0, 1));
    EXPECT_EQ(gamePosAbsToPoint(0), GamePos(0, 0));
    EXPECT_EQ(gamePosPointToAbs({5, 9}), 59);
    // Fractions are cut off before the index is built: {2.7, 1.2} counts as {2, 1}, and 1 * 6 + 2
    // = 8. Rounding 2.7 up would give 9.
    EXPECT_EQ(gamePosPointToAbs({2.7f, 1.2f}), 8);
    for (int index = 0; index < 60; ++index)
        EXPECT_EQ(gamePosPointToAbs(gamePosAbsToPoint(index)), index);
}

TEST(BoardGeometryTest, CirclePointsStartAtTheTopAndGoClockwise) {
    const auto points = circlePositions(4, 10);
    ASSERT_EQ(points.size(), 4u);
    const engine::Vec2 expected[] = {{0, 10}, {10, 0}, {0, -10}, {-10, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-5);
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-5);
    }
    EXPECT_TRUE(circlePositions(0, 10).empty());
    EXPECT_TRUE(circlePositions(-2, 10).empty());
}

TEST(BoardGeometryTest, RoundingUpDivisionAndCellCentres) {
    EXPECT_EQ(divIntRoundUp(7, 3), 3);
    EXPECT_EQ(divIntRoundUp(6, 3), 2);
    EXPECT_EQ(boardCellX(0), -85);
    EXPECT_EQ(boardCellX(5), 85);
    EXPECT_EQ(boardCellY(0), -153);
    EXPECT_EQ(boardCellY(9), 153);
    // One cell of 34 above the centre of the top row: 153 + 34 = 187.
    EXPECT_EQ(boardEntryY(), 187);
}

}  // namespace
