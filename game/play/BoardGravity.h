#pragma once

#include <random>
#include <vector>

// The board's gravity rules, apart from the nodes that follow them.

// How many free letter tiles new task and barrier objects may never push below: the share of the board
// that barriers may not cover, truncated in single precision (8, not 9).
int boardRefillReserve();

// How many new objects may enter when that many usable letters are on the board (the word's own tiles
// still counted); never negative.
int boardRefillAllowance(int usableLetters, int newObjects);

// Drops randomly chosen entries of the sorted used-column list (each at a position drawn uniformly from the
// current list) until it is no longer than target; nothing happens when target is 0.
void thinUsedColumns(std::vector<int>& usedColumns, size_t target, std::mt19937& random);

// One node of a column as gravity sees it: its row (a destroyed node's replacement stands at row 10),
// whether it can move and pass nodes pinned in place, and whether it is a new object entering in this
// step, which can be given back to its owner and replaced by a letter tile.
struct GravityEntry {
    int row = 0;
    bool movable = true;
    bool passImmovable = true;
    bool entering = false;
};

struct GravityOrder {
    // For each row from the bottom, the index into the entries of the node that ends there.
    std::vector<size_t> order;
    // Entering objects that could only have landed below a pinned node: letter tiles take their places.
    std::vector<size_t> givenBack;
};

// The column after the fall. Pinned nodes keep their row; a node that cannot pass a pinned one never lands
// below it. Every entry is placed exactly once, so no node leaves the column: when only such blocked nodes
// are left for a row below a pinned node, the topmost entering one is given back and its letter tile takes
// the row. A full column before the word always leaves enough of them.
GravityOrder gravityColumnOrder(const std::vector<GravityEntry>& entries);
