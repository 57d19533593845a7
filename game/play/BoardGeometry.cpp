/*
 * Maps board cells to absolute indices and field coordinates, and tells which cells touch. All of
 * it is stateless arithmetic on floats that hold whole numbers, which is why exact comparisons
 * work. The offsets are worked out once at load, and the cell functions only add whole cell sizes
 * to them. getNeighbors joins the two directional lists, so its order depends on theirs.
 */
#include "game/play/BoardGeometry.h"

#include <cmath>

#include "game/app/Constants.h"

namespace {

// Computed once from the board constants: the centre of cell (0, 0) and of the entry row.
const float kFirstCellX = GAME::OBJECT_SIZE / 2 + GAME::OBJECT_SIZE * (0 - GAME::COL_COUNT / 2);
// With ten rows this is half a cell minus five cells, so row 0 is centred 4.5 cells below the
// origin.
const float kFirstCellY = GAME::OBJECT_SIZE / 2 + GAME::OBJECT_SIZE * (0 - GAME::ROW_COUNT / 2);
// Half a cell plus five cells: 5.5 cells above the origin, the same height boardCellY gives for
// row 10.
const float kEntryY = GAME::OBJECT_SIZE / 2 + GAME::OBJECT_SIZE * GAME::ROW_COUNT / 2;

}  // namespace

// Cells that share a side; a cell is not its own neighbour, because one coordinate must differ by
// exactly 1.
bool isNeighbors(GamePos a, GamePos b) {
    if (a.x == b.x && std::fabs(a.y - b.y) == 1)
        return true;
    return a.y == b.y && std::fabs(a.x - b.x) == 1;
}

bool isDiagonalNeighbors(GamePos a, GamePos b) {
    return std::fabs(a.x - b.x) == 1 && std::fabs(a.y - b.y) == 1;
}

std::vector<GamePos> getHorizontalNeighbors(GamePos p) {
    std::vector<GamePos> cells;
    if (p.x > 0)
        cells.emplace_back(p.x - 1, p.y);
    if (p.x < GAME::COL_COUNT - 1)
        cells.emplace_back(p.x + 1, p.y);
    return cells;
}

std::vector<GamePos> getVerticalNeighbors(GamePos p) {
    std::vector<GamePos> cells;
    if (p.y > 0)
        cells.emplace_back(p.x, p.y - 1);
    if (p.y < GAME::ROW_COUNT - 1)
        cells.emplace_back(p.x, p.y + 1);
    return cells;
}

std::vector<GamePos> getNeighbors(GamePos p) {
    std::vector<GamePos> cells = getHorizontalNeighbors(p);
    for (GamePos cell : getVerticalNeighbors(p))
        cells.push_back(cell);
    return cells;
}

// The inverse of gamePosPointToAbs for cells on the board: index 13 gives column 1, row 2.
GamePos gamePosAbsToPoint(int index) {
    return {static_cast<float>(index % GAME::COL_COUNT), static_cast<float>(index / GAME::COL_COUNT)};
}

// Expects a placed cell: (-1, -1) would give -7, which is no index.
int gamePosPointToAbs(GamePos p) {
    return static_cast<int>(p.x) + GAME::COL_COUNT * static_cast<int>(p.y);
}

std::vector<engine::Vec2> circlePositions(int n, float radius) {
    std::vector<engine::Vec2> points;
    if (n < 1)
        return points;
    const auto step = static_cast<float>(2 * M_PI / n);
    for (int i = 0; i < n; ++i)
        points.emplace_back(radius * std::sin(i * step), radius * std::cos(i * step));
    return points;
}

// Holds for a of 0 or more and b above 0: 7 / 3 becomes 9 / 3 = 3, while 6 / 3 stays 8 / 3 = 2.
int divIntRoundUp(int a, int b) {
    return (a + b - 1) / b;
}

float boardCellX(float column) {
    return kFirstCellX + GAME::OBJECT_SIZE * column;
}

float boardCellY(float row) {
    return kFirstCellY + GAME::OBJECT_SIZE * row;
}

float boardEntryY() {
    return kEntryY;
}
