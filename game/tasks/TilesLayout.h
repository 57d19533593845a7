#pragma once

#include <vector>

#include "game/play/BoardGeometry.h"
#include "game/tasks/TilesLayoutType.h"

// One floor-tile pattern: a kind laid at an offset with a thickness.
struct TilesLayout {
    // The pattern's cells on the board, sorted by column then row, each once.
    std::vector<GamePos> positions() const;
    // The kind's cells as laid, before they are kept to the board.
    std::vector<GamePos> createPositions() const;

    std::vector<GamePos> horizontalPositions() const;
    std::vector<GamePos> verticalPositions() const;
    std::vector<GamePos> diagonalPositions(bool rising) const;
    std::vector<GamePos> chessPositions() const;
    std::vector<GamePos> windowsPositions() const;

    // count cells drawn from the whole board, no cell more than armor times; a cell appears once per layer.
    static std::vector<GamePos> randomPositions(int count, int armor);

    bool operator==(const TilesLayout&) const = default;

    TilesLayoutType type = TilesLayoutType::None;
    int offset = 0;
    int thickness = 0;
};
