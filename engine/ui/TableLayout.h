#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// Where the cells of a vertical table lie, filled from the top down: cell 0 at the top. Distances are
// measured in points from the top of the content.
class TableLayout {
  public:
    void reset(std::vector<float> cellHeights);
    size_t count() const { return heights_.size(); }
    float totalHeight() const { return tops_.empty() ? 0 : tops_.back(); }
    float cellTop(size_t index) const { return tops_[index]; }
    float cellHeight(size_t index) const { return heights_[index]; }
    // Cells overlapping [top, top + height): first index and one past the last.
    std::pair<size_t, size_t> visibleRange(float top, float height) const;
    std::optional<size_t> indexAt(float distanceFromTop) const;

  private:
    std::vector<float> heights_;
    std::vector<float> tops_;  // count + 1 entries once reset; the last is the total height
};

// Tells a tap from a drag: a touch becomes a drag once it has moved more than the threshold from where it
// began, and stays one until it ends.
class DragTracker {
  public:
    static constexpr float threshold = 7.0f;  // points

    void begin(float x, float y);
    // The movement since the previous point, once the touch is a drag (the first drag step includes
    // everything moved so far); nothing while it is still a possible tap.
    std::optional<std::pair<float, float>> move(float x, float y);
    bool isDragging() const { return dragging_; }

  private:
    float startX_ = 0, startY_ = 0;
    float lastX_ = 0, lastY_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
