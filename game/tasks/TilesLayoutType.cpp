/*
 * Bounds the enumeration of floor patterns: the first and last kind to visit and how thick each
 * may be on this board. TilesLayoutManager counts through the integers between the two ends, so
 * the enumerators must stay contiguous and None stays outside.
 */
#include "game/tasks/TilesLayoutType.h"

#include <algorithm>

#include "game/app/Constants.h"

TilesLayoutType TilesLayoutTypeFirstValue() {
    return TilesLayoutType::Rows;
}

TilesLayoutType TilesLayoutTypeLastValue() {
    return TilesLayoutType::FrameAndChess;
}

int TilesLayoutTypeMaxThickness(TilesLayoutType type) {
    constexpr int columns = GAME::COL_COUNT;
    constexpr int rows = GAME::ROW_COUNT;
    constexpr int diagonalSpan = std::max(columns, rows) - std::min(columns, rows);
    switch (type) {
        case TilesLayoutType::None:
            return 0;
        case TilesLayoutType::Rows:
            return rows;
        case TilesLayoutType::Columns:
            return columns;
        case TilesLayoutType::RisingDiagonal:
        case TilesLayoutType::FallingDiagonal:
        case TilesLayoutType::X:
            return diagonalSpan;
        case TilesLayoutType::Chess:
        case TilesLayoutType::Windows:
            return 1;
        case TilesLayoutType::MirroredRows:
            // Half the rows less one: 8 rows allow a thickness of 3.
            return rows / 2 - 1;
        case TilesLayoutType::MirroredColumns:
            return columns / 2 - 1;
        case TilesLayoutType::Cross:
            return std::min(columns, rows);
        case TilesLayoutType::Frame:
        case TilesLayoutType::FrameAndX:
        case TilesLayoutType::FrameAndChess:
            return std::min(rows, columns) / 2 - 1;
    }
    // Reached only by values outside the enumerators, as every named kind returns above.
    return static_cast<int>(type) < 0 ? 0 : diagonalSpan;
}
