#pragma once

// The pattern kinds of floor-tile layouts.
enum class TilesLayoutType {
    None = 0,
    Rows = 1,
    Columns = 2,
    RisingDiagonal = 3,
    FallingDiagonal = 4,
    Chess = 5,
    Windows = 6,
    MirroredRows = 7,
    MirroredColumns = 8,
    Cross = 9,
    X = 10,
    Frame = 11,
    FrameAndX = 12,
    FrameAndChess = 13,
};

TilesLayoutType TilesLayoutTypeFirstValue();
TilesLayoutType TilesLayoutTypeLastValue();
// The largest thickness the kind is laid with; 0 for None.
int TilesLayoutTypeMaxThickness(TilesLayoutType type);
