#include "engine/ui/TableLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TableLayout, CellsStackFromTheTopAndVisibleRangesCoverPartialCells) {
    TableLayout layout;
    layout.reset({10, 20, 30, 40});
    EXPECT_FLOAT_EQ(layout.totalHeight(), 100);
    EXPECT_FLOAT_EQ(layout.cellTop(2), 30);
    struct Case {
        float top, height;
        std::pair<size_t, size_t> range;
    };
    const Case cases[] = {
        {0, 10, {0, 1}},     // exactly the first cell
        {5, 10, {0, 2}},     // half of 0, half of 1
        {10, 20, {1, 2}},    // exactly cell 1
        {29.5f, 1, {1, 3}},  // straddles the 1/2 border
        {90, 50, {3, 4}},    // runs past the end
        {-20, 15, {0, 0}},   // above everything
        {200, 10, {4, 4}},   // below everything
        {0, 0, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.visibleRange(c.top, c.height), c.range) << c.top << "+" << c.height;
    EXPECT_EQ(layout.indexAt(0), 0u);
    EXPECT_EQ(layout.indexAt(29.9f), 1u);
    EXPECT_EQ(layout.indexAt(30), 2u);
    EXPECT_EQ(layout.indexAt(100), std::nullopt);
    EXPECT_EQ(layout.indexAt(-1), std::nullopt);
}

TEST(TableLayout, EmptyTableHasNothingVisible) {
    TableLayout layout;
    layout.reset({});
    EXPECT_EQ(layout.visibleRange(0, 100), (std::pair<size_t, size_t>{0, 0}));
    EXPECT_EQ(layout.indexAt(0), std::nullopt);
}

TEST(DragTracker, SmallMovesStayATapLargerOnesBecomeADragForGood) {
    DragTracker drag;
    drag.begin(100, 100);
    EXPECT_FALSE(drag.move(103, 104));  // 5 points: still a tap
    EXPECT_FALSE(drag.isDragging());
    auto first = drag.move(100, 110);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->second, 10);  // everything since the start
    auto second = drag.move(100, 108);
    ASSERT_TRUE(second);  // back within the threshold of the start, still a drag
    EXPECT_FLOAT_EQ(second->second, -2);
    drag.begin(0, 0);
    EXPECT_FALSE(drag.isDragging());
}

}  // namespace
}  // namespace engine
