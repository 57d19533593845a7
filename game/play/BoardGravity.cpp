/*
 * Works out how many new objects may enter the board and how one column settles, using plain
 * numbers and indices instead of nodes. The only outside state is the random engine passed to
 * thinUsedColumns. gravityColumnOrder fills the rows from the bottom and answers with indices into
 * the caller's entries, which it leaves unchanged.
 */
#include "game/play/BoardGravity.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "game/app/Constants.h"

int boardRefillReserve() {
    const float freeShare = 1.0f - GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_BARRIER;
    return static_cast<int>(freeShare * static_cast<float>(GAME::COL_COUNT) *
                            static_cast<float>(GAME::ROW_COUNT));
}

// With a reserve of 8, 12 usable letters allow at most 4 of 6 new objects, and 5 letters allow
// none. The inner max keeps the upper bound from dropping below 0, which std::clamp does not
// permit.
int boardRefillAllowance(int usableLetters, int newObjects) {
    const int allowance = usableLetters - boardRefillReserve();
    return std::clamp(newObjects, 0, std::max(allowance, 0));
}

void thinUsedColumns(std::vector<int>& usedColumns, size_t target, std::mt19937& random) {
    if (target == 0)
        return;
    // Erasing keeps the remaining columns in sorted order.
    while (usedColumns.size() > target) {
        std::uniform_int_distribution<size_t> pick(0, usedColumns.size() - 1);
        usedColumns.erase(usedColumns.begin() + static_cast<std::ptrdiff_t>(pick(random)));
    }
}

GravityOrder gravityColumnOrder(const std::vector<GravityEntry>& entries) {
    // A given-back entry falls on as the letter tile that replaces it.
    std::vector<GravityEntry> column = entries;
    std::vector<size_t> movable;
    std::vector<size_t> pinned;
    for (size_t i = 0; i < column.size(); ++i)
        (column[i].movable ? movable : pinned).push_back(i);

    GravityOrder result;
    std::vector<size_t>& order = result.order;
    for (int row = 0; row < GAME::ROW_COUNT && order.size() < column.size(); ++row) {
        // Only the front pinned entry is compared, so pinned entries must come in ascending row
        // order.
        if (!pinned.empty() && column[pinned.front()].row == row) {
            order.push_back(pinned.front());
            pinned.erase(pinned.begin());
            continue;
        }
        // A node that cannot pass may still take this row if it already stood no higher than the
        // lowest pinned node left; otherwise it would have to fall through that node.
        auto next = std::find_if(movable.begin(), movable.end(), [&](size_t i) {
            return column[i].passImmovable || pinned.empty() || column[i].row <= column[pinned.front()].row;
        });
        if (next == movable.end()) {
            const auto entering =
                std::find_if(movable.rbegin(), movable.rend(), [&](size_t i) { return column[i].entering; });
            // base() points one past the element a reverse iterator refers to, so prev turns it
            // into the forward iterator that erase needs.
            if (entering != movable.rend()) {
                next = std::prev(entering.base());
                column[*next].passImmovable = true;
                result.givenBack.push_back(*next);
            } else {
                // Only a column that was not full before the word gets here: it still holds one node per row.
                next = movable.begin();
            }
        }
        if (next == movable.end())
            continue;
        order.push_back(*next);
        movable.erase(next);
    }
    // Entries the loop did not reach are appended, so that every index appears exactly once.
    for (size_t i : pinned)
        order.push_back(i);
    for (size_t i : movable)
        order.push_back(i);
    return result;
}
