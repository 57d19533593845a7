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

// One node of a column as gravity sees it: its row (a destroyed node's replacement stands at row 10) and
// whether it can move and pass nodes pinned in place.
struct GravityEntry {
    int row = 0;
    bool movable = true;
    bool passImmovable = true;
};

// The column after the fall: for each row from the bottom, the index into entries of the node that ends
// there. Pinned nodes keep their row; a node that cannot pass a pinned one never lands below it while
// another node can fill the row. Every entry is placed exactly once, so no node leaves the column: when only
// such blocked nodes are left for a row below a pinned node, the lowest of them takes it.
std::vector<size_t> gravityColumnOrder(const std::vector<GravityEntry>& entries);
