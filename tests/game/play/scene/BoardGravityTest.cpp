#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/play/BoardGravity.h"

namespace {

TEST(BoardGravity, RefillReserveIsEightAndLimitsNewObjects) {
    EXPECT_EQ(boardRefillReserve(), 8);
    EXPECT_EQ(boardRefillAllowance(20, 15), 12);
    EXPECT_EQ(boardRefillAllowance(20, 3), 3);
    EXPECT_EQ(boardRefillAllowance(8, 3), 0);
    EXPECT_EQ(boardRefillAllowance(5, 3), 0);
}

TEST(BoardGravity, ThinningKeepsASortedSubsetOfTheRightLength) {
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        std::vector<int> used = {1, 1, 4};
        thinUsedColumns(used, 2, random);
        ASSERT_EQ(used.size(), 2u);
        EXPECT_TRUE(std::is_sorted(used.begin(), used.end()));
        EXPECT_TRUE(used == std::vector<int>({1, 1}) || used == std::vector<int>({1, 4}));
    }
    std::vector<int> used = {0, 2, 3};
    thinUsedColumns(used, 0, random);
    EXPECT_EQ(used.size(), 3u);
    thinUsedColumns(used, 5, random);
    EXPECT_EQ(used.size(), 3u);
}

// A column of ten letters whose given rows were destroyed: survivors in row order, then their replacements
// entering at row 10.
std::vector<GravityEntry> lettersWithReplacements(const std::vector<int>& destroyedRows) {
    std::vector<GravityEntry> column;
    for (int row = 0; row < 10; ++row) {
        if (std::find(destroyedRows.begin(), destroyedRows.end(), row) == destroyedRows.end())
            column.push_back({row});
    }
    for (size_t i = 0; i < destroyedRows.size(); ++i)
        column.push_back({10});
    return column;
}

TEST(BoardGravity, LettersFallIntoTheCellsOfAWord) {
    const auto column = lettersWithReplacements({0, 1, 2});
    const auto order = gravityColumnOrder(column).order;
    ASSERT_EQ(order.size(), 10u);
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(order[k], k);
    // Rows 3 to 9 fall three rows; the three new letters end in rows 7, 8 and 9.
    EXPECT_EQ(column[order[0]].row - 0, 3);
    EXPECT_EQ(column[order[7]].row - 7, 3);
}

TEST(BoardGravity, LettersPassAPinnedObjectAndBlockedNodesStayAbove) {
    // Row 4 is pinned, rows 1 and 2 were destroyed; a coin stands at row 6.
    std::vector<GravityEntry> column;
    for (int row : {0, 3})
        column.push_back({row});
    column.push_back({4, false, true});
    column.push_back({5});
    column.push_back({6, true, false});
    for (int row : {7, 8, 9, 10, 10})
        column.push_back({row});
    const auto order = gravityColumnOrder(column).order;
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(order[4], 2u) << "the pinned object keeps its row";
    // Rows 1 to 3: the letters of rows 3 and 5, then the one of row 7 passes the pinned object.
    EXPECT_EQ(order[1], 1u);
    EXPECT_EQ(order[2], 3u);
    EXPECT_EQ(order[3], 5u);
    EXPECT_EQ(order[5], 4u) << "the coin lands right above the pinned object";
}

// Rows whose node, in the column after the fall, can pass no pinned node.
std::vector<int> blockedRows(const std::vector<GravityEntry>& column, const GravityOrder& fall) {
    std::vector<int> rows;
    for (size_t k = 0; k < fall.order.size(); ++k) {
        const size_t i = fall.order[k];
        const bool givenBack =
            std::find(fall.givenBack.begin(), fall.givenBack.end(), i) != fall.givenBack.end();
        if (column[i].movable && !column[i].passImmovable && !givenBack)
            rows.push_back(static_cast<int>(k));
    }
    return rows;
}

TEST(BoardGravity, EnteringObjectsThatCouldOnlyFallPastAPinnedOneGiveWayToLetters) {
    // A pinned object at row 3 and coins above it; rows 0 to 2 were destroyed and three coins enter, or
    // two coins and a letter.
    for (int enteringCoins : {3, 2}) {
        SCOPED_TRACE(enteringCoins);
        std::vector<GravityEntry> column;
        column.push_back({3, false, true});
        for (int row = 4; row < 10; ++row)
            column.push_back({row, true, false});
        for (int i = 0; i < 3; ++i)
            column.push_back({10, true, i >= enteringCoins, true});
        const GravityOrder fall = gravityColumnOrder(column);
        ASSERT_EQ(fall.order.size(), column.size());
        std::vector<size_t> sorted = fall.order;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i)
            EXPECT_EQ(sorted[i], i) << "every node is placed once";
        EXPECT_EQ(fall.order[3], 0u) << "the pinned object keeps its row";
        for (int row : blockedRows(column, fall))
            EXPECT_GT(row, 3) << "no coin lands below the pinned object";
        EXPECT_EQ(fall.givenBack.size(), static_cast<size_t>(enteringCoins));
        for (size_t i : fall.givenBack)
            EXPECT_TRUE(column[i].entering);
    }
}

TEST(BoardGravity, EnteringObjectsStayWhenNothingMustPass) {
    // The coin enters above a pinned object whose rows below are whole.
    std::vector<GravityEntry> column;
    for (int row = 0; row < 9; ++row)
        column.push_back({row, row != 3, true});
    column.push_back({10, true, false, true});
    const GravityOrder fall = gravityColumnOrder(column);
    EXPECT_TRUE(fall.givenBack.empty());
    EXPECT_EQ(fall.order.back(), 9u);
}

}  // namespace
