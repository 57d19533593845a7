/*
 * Finds table cells by distance through binary search over running sums of their heights, and
 * separately turns touch points into drag steps.
 */
#include "engine/ui/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TableLayout::reset(std::vector<float> cellHeights) {
    heights_ = std::move(cellHeights);
    tops_.assign(heights_.size() + 1, 0);
    for (size_t i = 0; i < heights_.size(); ++i) {
        // Negative heights count as 0, which keeps tops_ ascending for the searches. Heights 40,
        // 60 and 50 give tops 0, 40, 100 and 150.
        heights_[i] = std::max(0.0f, heights_[i]);
        tops_[i + 1] = tops_[i] + heights_[i];
    }
}

std::pair<size_t, size_t> TableLayout::visibleRange(float top, float height) const {
    if (heights_.empty() || height <= 0)
        return {0, 0};
    const float bottom = top + height;
    // First cell whose bottom edge lies below the view's top; then every cell whose top is above its bottom.
    auto first = std::upper_bound(tops_.begin() + 1, tops_.end(), top) - (tops_.begin() + 1);
    // With those tops, a view from 40 to 100 gives {1, 2}: cells that only touch its edges are
    // left out.
    auto end = std::lower_bound(tops_.begin(), tops_.end() - 1, bottom) - tops_.begin();
    const auto count = static_cast<ptrdiff_t>(heights_.size());
    first = std::clamp<ptrdiff_t>(first, 0, count);
    end = std::clamp<ptrdiff_t>(end, first, count);
    return {static_cast<size_t>(first), static_cast<size_t>(end)};
}

std::optional<size_t> TableLayout::indexAt(float distanceFromTop) const {
    if (heights_.empty() || distanceFromTop < 0 || distanceFromTop >= totalHeight())
        return std::nullopt;
    auto after = std::upper_bound(tops_.begin(), tops_.end(), distanceFromTop);
    // A shared edge belongs to the later cell: 40 finds index 1.
    return static_cast<size_t>(after - tops_.begin() - 1);
}

void DragTracker::begin(float x, float y) {
    startX_ = lastX_ = x;
    startY_ = lastY_ = y;
    dragging_ = false;
}

std::optional<std::pair<float, float>> DragTracker::move(float x, float y) {
    // Exactly 7 points is still no drag.
    if (!dragging_ && std::hypot(x - startX_, y - startY_) <= threshold)
        return std::nullopt;
    dragging_ = true;
    std::pair<float, float> delta{x - lastX_, y - lastY_};
    lastX_ = x;
    lastY_ = y;
    return delta;
}

}  // namespace engine
