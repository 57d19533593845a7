#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// A board cell is (column, row) held in floats: columns 0 to 5 from the left, rows 0 to 9 from the bottom;
// (-1, -1) is a node not placed yet. Its absolute index is column + 6 x row.
using GamePos = engine::Vec2;

bool isNeighbors(GamePos a, GamePos b);
bool isDiagonalNeighbors(GamePos a, GamePos b);
// Left, then right, each only inside the board.
std::vector<GamePos> getHorizontalNeighbors(GamePos p);
// Below, then above, each only inside the board.
std::vector<GamePos> getVerticalNeighbors(GamePos p);
// Left, right, below, above; callers walk them in this order.
std::vector<GamePos> getNeighbors(GamePos p);

GamePos gamePosAbsToPoint(int index);
int gamePosPointToAbs(GamePos p);

// n points on a circle, the first straight above the centre, going clockwise; empty for n < 1.
std::vector<engine::Vec2> circlePositions(int n, float radius);
int divIntRoundUp(int a, int b);

// The centre of a cell in the game field node, whose origin is the board's centre.
float boardCellX(float column);
float boardCellY(float row);
// The centre of the virtual row just above the top row, where new objects enter.
float boardEntryY();
