/*
 * Turns a layout's type, offset and thickness into board cells. createPositions picks a generator
 * by type, and compound types join two simpler layouts, down to the basic ones: FrameAndX uses
 * Frame, which uses MirroredRows, which uses Rows. positions then drops and logs cells off the
 * board, sorts the rest and removes repeats, so the generators need not check bounds or overlaps.
 * randomPositions stands apart from this path and may return a cell several times.
 */
#include "game/tasks/TilesLayout.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr int kColumns = GAME::COL_COUNT;
constexpr int kRows = GAME::ROW_COUNT;

bool onBoard(GamePos cell) {
    return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows;
}

GamePos cellAt(int column, int row) {
    return {static_cast<float>(column), static_cast<float>(row)};
}

// Both parts come through positions, so their cells are already on the board, and a stray cell is
// logged under the part's type. Cells shared by both parts stay double here until the outer
// positions call removes them.
std::vector<GamePos> joined(const TilesLayout& first, const TilesLayout& second) {
    std::vector<GamePos> cells = first.positions();
    const std::vector<GamePos> more = second.positions();
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

}  // namespace

std::vector<GamePos> TilesLayout::positions() const {
    std::vector<GamePos> cells;
    for (GamePos cell : createPositions()) {
        if (onBoard(cell)) {
            cells.push_back(cell);
            continue;
        }
        AnalyticsManager::logEvent(AnalyticsKey::tilesLayoutPositionsError,
                                   formatText("%d", {static_cast<int>(type)}),
                                   formatText("%d_%d", {offset, thickness}), 0);
    }
    // Sorting by column, then row, brings equal cells together, which std::unique needs because it
    // only removes neighbours.
    std::sort(cells.begin(), cells.end(),
              [](GamePos a, GamePos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::vector<GamePos> TilesLayout::createPositions() const {
    using T = TilesLayoutType;
    switch (type) {
        case T::Rows:
            return horizontalPositions();
        case T::Columns:
            return verticalPositions();
        case T::RisingDiagonal:
            return diagonalPositions(true);
        case T::FallingDiagonal:
            return diagonalPositions(false);
        case T::Chess:
            return chessPositions();
        case T::Windows:
            return windowsPositions();
        case T::MirroredRows:
            // The second band keeps the same distance from the far edge. Offset 1 and thickness 2
            // give rows 1 and 2, and rows kRows - 3 and kRows - 2, leaving one row free on each
            // side.
            return joined({T::Rows, offset, thickness}, {T::Rows, kRows - offset - thickness, thickness});
        case T::MirroredColumns:
            return joined({T::Columns, offset, thickness},
                          {T::Columns, kColumns - offset - thickness, thickness});
        case T::Cross:
            return joined({T::Columns, offset, thickness}, {T::Rows, offset, thickness});
        case T::X:
            return joined({T::RisingDiagonal, offset, thickness}, {T::FallingDiagonal, offset, thickness});
        case T::Frame:
            return joined({T::MirroredRows, offset, thickness}, {T::MirroredColumns, offset, thickness});
        case T::FrameAndX:
            return joined({T::Frame, offset, thickness}, {T::X, offset, thickness});
        case T::FrameAndChess:
            return joined({T::Frame, offset, thickness}, {T::Chess, offset, thickness});
        default:
            return {};
    }
}

std::vector<GamePos> TilesLayout::horizontalPositions() const {
    std::vector<GamePos> cells;
    // A band that reaches past the board is not cut here; positions drops the surplus.
    for (int row = offset; row < offset + thickness; ++row) {
        for (int column = 0; column < kColumns; ++column)
            cells.push_back(cellAt(column, row));
    }
    return cells;
}

std::vector<GamePos> TilesLayout::verticalPositions() const {
    std::vector<GamePos> cells;
    for (int column = offset; column < offset + thickness; ++column) {
        for (int row = 0; row < kRows; ++row)
            cells.push_back(cellAt(column, row));
    }
    return cells;
}

std::vector<GamePos> TilesLayout::diagonalPositions(bool rising) const {
    // The band runs along the board's short side and is shifted along its long side.
    constexpr int span = std::min(kColumns, kRows);
    std::vector<GamePos> cells;
    for (int i = 0; i < span; ++i) {
        for (int j = 0; j < thickness; ++j) {
            // With fewer columns than rows, offset 1 and thickness 2 give column 0 the rows 1 and
            // 2, column 1 the rows 2 and 3, and so on. Otherwise the shift goes into the column.
            const int column = kColumns < kRows ? i : i + j + offset;
            const int along = kColumns < kRows ? i + j + offset : i;
            // A falling band is the rising one mirrored top to bottom: row 0 becomes kRows - 1.
            cells.push_back(cellAt(column, rising ? along : kRows - 1 - along));
        }
    }
    return cells;
}

std::vector<GamePos> TilesLayout::chessPositions() const {
    std::vector<GamePos> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Takes cells whose column and row are both even or both odd, such as (0, 0), (1, 1)
            // and (0, 2). Offset and thickness play no part.
            if (column % 2 == row % 2)
                cells.push_back(cellAt(column, row));
        }
    }
    return cells;
}

std::vector<GamePos> TilesLayout::windowsPositions() const {
    std::vector<GamePos> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // Leaves out only cells with an even column and an even row, so single holes remain at
            // (0, 0), (2, 0), (0, 2) and so on.
            if (column % 2 == 1 || row % 2 == 1)
                cells.push_back(cellAt(column, row));
        }
    }
    return cells;
}

// Starts with every cell repeated armor times and removes random entries until count remain. With
// armor 2 the 60 cells give 120 entries, and a count of 50 removes 70, so a cell may be left
// twice, once or not at all. The order by column and row survives, and a count above the total
// returns everything.
std::vector<GamePos> TilesLayout::randomPositions(int count, int armor) {
    std::vector<GamePos> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row)
            cells.insert(cells.end(), std::max(armor, 0), cellAt(column, row));
    }
    // A negative count is taken as 0, so the loop ends on an empty list instead of drawing an
    // index from it.
    while (static_cast<int>(cells.size()) > std::max(count, 0)) {
        const int index = engine::Random::uniformInt(0, static_cast<int>(cells.size()) - 1);
        cells.erase(cells.begin() + index);
    }
    return cells;
}
