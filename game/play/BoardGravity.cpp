#include "game/play/BoardGravity.h"

#include <algorithm>
#include <cstddef>

#include "game/app/Constants.h"

int boardRefillReserve() {
    const float freeShare = 1.0f - GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_BARRIER;
    return static_cast<int>(freeShare * static_cast<float>(GAME::COL_COUNT) *
                            static_cast<float>(GAME::ROW_COUNT));
}

int boardRefillAllowance(int usableLetters, int newObjects) {
    const int allowance = usableLetters - boardRefillReserve();
    return std::clamp(newObjects, 0, std::max(allowance, 0));
}

void thinUsedColumns(std::vector<int>& usedColumns, size_t target, std::mt19937& random) {
    if (target == 0)
        return;
    while (usedColumns.size() > target) {
        std::uniform_int_distribution<size_t> pick(0, usedColumns.size() - 1);
        usedColumns.erase(usedColumns.begin() + static_cast<std::ptrdiff_t>(pick(random)));
    }
}

std::vector<size_t> gravityColumnOrder(const std::vector<GravityEntry>& entries) {
    std::vector<size_t> movable;
    std::vector<size_t> pinned;
    for (size_t i = 0; i < entries.size(); ++i)
        (entries[i].movable ? movable : pinned).push_back(i);

    std::vector<size_t> order;
    for (int row = 0; row < GAME::ROW_COUNT && order.size() < entries.size(); ++row) {
        if (!pinned.empty() && entries[pinned.front()].row == row) {
            order.push_back(pinned.front());
            pinned.erase(pinned.begin());
            continue;
        }
        auto next = std::find_if(movable.begin(), movable.end(), [&](size_t i) {
            return entries[i].passImmovable || pinned.empty() ||
                   entries[i].row <= entries[pinned.front()].row;
        });
        // Only blocked nodes remain for this row: the column must still hold one node per row.
        if (next == movable.end())
            next = movable.begin();
        if (next == movable.end())
            continue;
        order.push_back(*next);
        movable.erase(next);
    }
    for (size_t i : pinned)
        order.push_back(i);
    for (size_t i : movable)
        order.push_back(i);
    return order;
}
