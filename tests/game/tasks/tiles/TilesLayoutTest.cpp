/*
 * Tests how tile layouts are drawn, listed and turned into tiles on a board of 6 columns and 10
 * rows. A layout is a kind, a start and a thickness, and positions() gives its cells. The manager
 * files the layouts under their cell counts, combines up to three counts into variants, and
 * createTiles picks a fitting variant, lays its layouts over each other and adds the layers up as
 * armor. Where no variant fits, random cells are used. Tests that draw at random set the seed
 * first, so their results can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/platform/Random.h"
#include "game/tasks/TileNode.h"
#include "game/tasks/TilesLayout.h"
#include "game/tasks/TilesLayoutManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using L = TilesLayoutType;
using Cells = std::set<std::pair<int, int>>;

// Turns the cells into integer pairs in a set, which makes comparisons independent of order.
// Duplicates vanish, so a smaller set than list reveals a cell given twice.
Cells cellSet(const std::vector<GamePos>& cells) {
    Cells set;
    for (GamePos cell : cells)
        set.insert({static_cast<int>(cell.x), static_cast<int>(cell.y)});
    return set;
}

// Adds armor per cell instead of storing it. Two tiles on one cell would therefore leave fewer
// entries than tiles, which the stacking test relies on.
std::map<std::pair<int, int>, int> layersOf(const std::vector<TileNode*>& tiles) {
    std::map<std::pair<int, int>, int> layers;
    for (TileNode* tile : tiles)
        layers[{static_cast<int>(tile->gamePos.x), static_cast<int>(tile->gamePos.y)}] += tile->armor;
    return layers;
}

int layerSum(const std::vector<TileNode*>& tiles) {
    int sum = 0;
    for (TileNode* tile : tiles)
        sum += tile->armor;
    return sum;
}

// The answer is 0 for an empty list, which no expected armor in these tests matches.
int maxArmor(const std::vector<TileNode*>& tiles) {
    int most = 0;
    for (TileNode* tile : tiles)
        most = std::max(most, tile->armor);
    return most;
}

// Only events of the layout error category are kept, so other analytics records made during a test
// do not disturb the counts.
std::vector<engine::AnalyticsRecord> layoutErrors() {
    std::vector<engine::AnalyticsRecord> found;
    for (const auto& record : engine::AnalyticsPlugin::instance().records()) {
        if (record.type == engine::AnalyticsRecord::Type::Event &&
            record.category == "TilesLayoutPositionsError")
            found.push_back(record);
    }
    return found;
}

class TilesLayoutTest : public play_testing::PlayTest {
  protected:
    static TilesLayoutManager* manager() { return TilesLayoutManager::getInstance(); }
};

// The kinds are given as plain numbers and cast, so the test also pins the order of the enum. The
// largest values, 10 and 6, are the board's rows and columns.
TEST_F(TilesLayoutTest, ThicknessesFollowTheBoardsSides) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 10}, {2, 6},  {3, 4},  {4, 4},  {5, 1},  {6, 1}, {7, 4},
                                         {8, 2}, {9, 6},  {10, 4}, {11, 2}, {12, 2}, {13, 2}, {14, 4}};
    for (const auto& [kind, thickness] : cases)
        EXPECT_EQ(TilesLayoutTypeMaxThickness(static_cast<L>(kind)), thickness) << "kind " << kind;
}

TEST_F(TilesLayoutTest, KindsKeepToTheBoardWithTheirSizes) {
    // The numbers after the kind are start and thickness. Two rows give 2 * 6 = 12 cells. A cross
    // of thickness 5 has 5 * 6 + 5 * 10 - 25 = 55, as the shared cells count once, and a thin
    // frame has 2 * 6 + 2 * 10 - 4 = 28.
    const struct {
        TilesLayout layout;
        size_t cells;
    } cases[] = {
        {{L::Rows, 3, 2}, 12},
        {{L::Columns, 1, 3}, 30},
        {{L::RisingDiagonal, 0, 4}, 24},
        {{L::Chess, 0, 1}, 30},
        {{L::Windows, 0, 1}, 45},
        {{L::MirroredRows, 0, 1}, 12},
        {{L::MirroredColumns, 0, 2}, 40},
        {{L::Cross, 0, 1}, 15},
        {{L::Cross, 0, 5}, 55},
        {{L::X, 0, 2}, 22},
        {{L::Frame, 0, 1}, 28},
        {{L::FrameAndX, 1, 1}, 34},
        {{L::FrameAndX, 0, 2}, 56},
        {{L::FrameAndChess, 0, 1}, 44},
        {{L::None, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        const std::vector<GamePos> cells = c.layout.positions();
        SCOPED_TRACE(static_cast<int>(c.layout.type));
        EXPECT_EQ(cells.size(), c.cells);
        EXPECT_EQ(cellSet(cells).size(), cells.size()) << "each cell once";
        // Cells must come sorted by column and then by row, including for kinds made of
        // overlapping shapes.
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(),
                                   [](GamePos a, GamePos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }));
    }
    EXPECT_TRUE(layoutErrors().empty());
}

TEST_F(TilesLayoutTest, DiagonalsAndMirrorsLieWhereTheirShapeSays) {
    // A rising diagonal starting at 1 follows row = column + 1, and a falling one starting at 0
    // follows row = 9 - column.
    EXPECT_EQ(cellSet(TilesLayout{L::RisingDiagonal, 1, 1}.positions()),
              Cells({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}));
    EXPECT_EQ(cellSet(TilesLayout{L::FallingDiagonal, 0, 1}.positions()),
              Cells({{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}}));
    Cells mirrored;
    // Start 1 and thickness 2 give rows 1 and 2, and their mirror images counted from the top are
    // rows 8 and 7.
    for (int column = 0; column < 6; ++column) {
        for (int row : {1, 2, 7, 8})
            mirrored.insert({column, row});
    }
    EXPECT_EQ(cellSet(TilesLayout{L::MirroredRows, 1, 2}.positions()), mirrored);
    const Cells chess = cellSet(TilesLayout{L::Chess, 0, 1}.positions());
    // In the chess pattern, (0, 0) and (1, 1) are filled and (1, 0) is free. The windows are gaps
    // where column and row are both even, 3 * 5 = 15 of them, which leaves the 45 cells checked
    // above.
    EXPECT_TRUE(chess.count({0, 0}) && chess.count({1, 1}) && !chess.count({1, 0}));
    const Cells windows = cellSet(TilesLayout{L::Windows, 0, 1}.positions());
    EXPECT_TRUE(!windows.count({0, 0}) && windows.count({1, 0}) && windows.count({0, 1}) &&
                !windows.count({2, 4}));
}

TEST_F(TilesLayoutTest, CellsOffTheBoardAreDroppedAndReported) {
    setLevel(7);
    // Three rows from row 9 on would be rows 9, 10 and 11. Only row 9 exists, so the other two
    // rows lose 2 * 6 = 12 cells, and the result equals a layout of thickness 1.
    const std::vector<GamePos> cells = TilesLayout{L::Rows, 9, 3}.positions();
    EXPECT_EQ(cellSet(cells), cellSet(TilesLayout{L::Rows, 9, 1}.positions()));
    const auto errors = layoutErrors();
    ASSERT_EQ(errors.size(), 12u) << "one report per dropped cell";
    EXPECT_EQ(errors.front().action, "1");
    // The label joins start and thickness, so a report can be traced back to the layout that
    // caused it.
    EXPECT_EQ(errors.front().label, "9_3");
    EXPECT_EQ(errors.front().value, 0);
}

TEST_F(TilesLayoutTest, EnumerationFilesEveryLayoutUnderItsSize) {
    const std::vector<TilesLayout> layouts = TilesLayoutManager::createAllLayouts();
    EXPECT_EQ(layouts.size(), 151u);
    std::map<L, int> perKind;
    for (const TilesLayout& layout : layouts)
        ++perKind[layout.type];
    // For a greatest thickness m, start plus thickness stays within m, which gives m * (m + 1) / 2
    // layouts: 55 for 10, 21 for 6, 10 for 4, 3 for 2 and 1 for 1. Together they make 151.
    EXPECT_EQ(perKind, (std::map<L, int>{{L::Rows, 55},
                                         {L::Columns, 21},
                                         {L::RisingDiagonal, 10},
                                         {L::FallingDiagonal, 10},
                                         {L::Chess, 1},
                                         {L::Windows, 1},
                                         {L::MirroredRows, 10},
                                         {L::MirroredColumns, 3},
                                         {L::Cross, 21},
                                         {L::X, 10},
                                         {L::Frame, 3},
                                         {L::FrameAndX, 3},
                                         {L::FrameAndChess, 3}}));

    const auto& byCount = manager()->getLayoutsByCount();
    std::vector<int> keys;
    size_t filed = 0;
    for (const auto& [count, list] : byCount) {
        // The keys are collected in map order, so the expected list must be ascending. The total
        // of the list sizes shows that no layout is lost or filed twice.
        keys.push_back(count);
        filed += list.size();
        for (const TilesLayout& layout : list)
            EXPECT_EQ(layout.positions().size(), static_cast<size_t>(count));
    }
    EXPECT_EQ(keys, std::vector<int>({6,  10, 12, 15, 18, 20, 22, 24, 28, 30, 32, 34,
                                      36, 39, 40, 42, 44, 45, 48, 50, 54, 55, 56, 60}));
    EXPECT_EQ(filed, 151u);
    // Six cells come from the 10 single rows and from 4 thin diagonals in each direction, 18 in
    // all.
    EXPECT_EQ(byCount.at(6).size(), 18u);
    EXPECT_EQ(byCount.at(34), std::vector<TilesLayout>({{L::FrameAndX, 1, 1}}));
    EXPECT_EQ(byCount.at(45), std::vector<TilesLayout>({{L::Windows, 0, 1}}));
    EXPECT_EQ(byCount.at(55), std::vector<TilesLayout>({{L::Cross, 0, 5}, {L::Cross, 1, 5}}));
    EXPECT_EQ(byCount.at(56), std::vector<TilesLayout>({{L::FrameAndX, 0, 2}}));
    // Full boards are reached in three ways and are kept as separate layouts, although their cells
    // are the same.
    EXPECT_EQ(byCount.at(60),
              std::vector<TilesLayout>({{L::Rows, 0, 10}, {L::Columns, 0, 6}, {L::Cross, 0, 6}}));
}

// Variants hold cell counts, not layouts, and a count may repeat. From 24 counts this gives 24
// singles, 24 * 25 / 2 = 300 pairs and 24 * 25 * 26 / 6 = 2600 triples, 2924 together.
TEST_F(TilesLayoutTest, VariantsAreEveryStackOfUpToThreeSizesOnce) {
    const auto& variants = manager()->getVariants();
    EXPECT_EQ(variants.size(), 2924u);
    std::set<TilesLayoutVariant> distinct(variants.begin(), variants.end());
    EXPECT_EQ(distinct.size(), variants.size());
    std::map<size_t, int> perLength;
    for (const TilesLayoutVariant& variant : variants) {
        ++perLength[variant.size()];
        // Ascending order inside a variant makes each combination appear in one form only: {40,
        // 60} can occur, {60, 40} cannot.
        EXPECT_TRUE(std::is_sorted(variant.begin(), variant.end()));
        for (int count : variant)
            EXPECT_TRUE(manager()->getLayoutsByCount().count(count));
    }
    EXPECT_EQ(perLength, (std::map<size_t, int>{{1, 24}, {2, 300}, {3, 2600}}));
}

TEST_F(TilesLayoutTest, VariantsFitTheCountWithinTwoAndTheArmour) {
    // The sum may miss the wanted count by two. For 57 that allows 55 to 59, where only the counts
    // 55 and 56 exist, and an armour of 1 permits a single layout.
    EXPECT_EQ(manager()->findVariants(57, 1), std::vector<TilesLayoutVariant>({{55}, {56}}));
    EXPECT_EQ(manager()->findVariants(20, 1), std::vector<TilesLayoutVariant>({{18}, {20}, {22}}));
    // A count of 3 would need a sum between 1 and 5, but the smallest layout has 6 cells, so more
    // layers do not help.
    EXPECT_TRUE(manager()->findVariants(3, 3).empty());
    const auto hundred = manager()->findVariants(100, 2);
    for (const TilesLayoutVariant& expected :
         std::vector<TilesLayoutVariant>{{40, 60}, {44, 56}, {45, 55}, {48, 50}, {50, 50}})
        EXPECT_NE(std::find(hundred.begin(), hundred.end(), expected), hundred.end());
    for (const TilesLayoutVariant& variant : hundred) {
        EXPECT_LE(variant.size(), 2u);
        EXPECT_LE(std::abs(std::accumulate(variant.begin(), variant.end(), 0) - 100), 2);
    }
}

TEST_F(TilesLayoutTest, OneLayerTilesComeFromOneLayoutOfTheRightSize) {
    // For 57 the variants are {55} and {56}. Two crosses have 55 cells and one frame with an X has
    // 56, so these three cell sets are the possible results.
    const std::vector<Cells> allowed = {cellSet(TilesLayout{L::Cross, 0, 5}.positions()),
                                        cellSet(TilesLayout{L::Cross, 1, 5}.positions()),
                                        cellSet(TilesLayout{L::FrameAndX, 0, 2}.positions())};
    // The seeds only vary the draw. The check accepts whichever allowed layout comes up, so it
    // does not depend on the exact random sequence.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Random::seed(seed);
        const std::vector<TileNode*> tiles = manager()->createTiles(57, 1);
        Cells cells;
        for (TileNode* tile : tiles) {
            EXPECT_EQ(tile->armor, 1);
            EXPECT_EQ(tile->hits, 0);
            cells.insert({static_cast<int>(tile->gamePos.x), static_cast<int>(tile->gamePos.y)});
        }
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), cells), allowed.end()) << "seed " << seed;
    }
}

TEST_F(TilesLayoutTest, StackedLayoutsAddLayersUpToTheArmour) {
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
        engine::Random::seed(seed);
        const std::vector<TileNode*> tiles = manager()->createTiles(100, 2);
        const auto layers = layersOf(tiles);
        // Where layouts overlap, there must be one tile with more armor, not two tiles on the same
        // cell.
        EXPECT_EQ(layers.size(), tiles.size()) << "one tile per cell";
        // At least 98 layers on 60 cells cannot avoid an overlap, so some tile must reach the full
        // armour of 2.
        EXPECT_EQ(maxArmor(tiles), 2);
        const int sum = layerSum(tiles);
        // The two layouts' cells, plus at most one layer for the raised tile.
        EXPECT_GE(sum, 98);
        EXPECT_LE(sum, 103);
    }
}

TEST_F(TilesLayoutTest, UnreachableCountFallsBackToRandomCells) {
    engine::Random::seed(21);
    // The board can take 60 * 3 = 180 positions at this limit, so all 150 fit. With 500 wanted and
    // a limit of 2, the result stops at 60 * 2 = 120.
    const std::vector<GamePos> cells = TilesLayout::randomPositions(150, 3);
    EXPECT_EQ(cells.size(), 150u);
    std::map<std::pair<int, int>, int> uses;
    for (GamePos cell : cells)
        ++uses[{static_cast<int>(cell.x), static_cast<int>(cell.y)}];
    for (const auto& [cell, n] : uses) {
        EXPECT_LE(n, 3);
        EXPECT_TRUE(cell.first >= 0 && cell.first < 6 && cell.second >= 0 && cell.second < 10);
    }
    EXPECT_EQ(TilesLayout::randomPositions(500, 2).size(), 120u) << "every cell at most twice";

    for (uint32_t seed : {31u, 32u, 33u}) {
        engine::Random::seed(seed);
        // No variant fits 3, so three random positions are drawn. Three different cells give armor
        // 1 each, and raising one tile to 3 makes 5 layers. A cell drawn twice leads to 4, and one
        // drawn three times stays at 3.
        const std::vector<TileNode*> tiles = manager()->createTiles(3, 3);
        int layers = 0;
        for (TileNode* tile : tiles)
            layers += tile->armor;
        EXPECT_EQ(maxArmor(tiles), 3) << "one tile is raised to the armour";
        EXPECT_GE(layers, 3);
        EXPECT_LE(layers, 5);
    }
    // Falling back to random cells is normal behaviour and must not leave an error record.
    EXPECT_TRUE(layoutErrors().empty());
}

TEST_F(TilesLayoutTest, CountAboveTheBoardIsReportedAndNoCountLaysNothing) {
    setLevel(42);
    // With 60 cells and armour 3, the board holds 180 layers, one less than asked for. The call
    // reports this once and still returns a full board, with 3 layers on each of its 60 tiles.
    const std::vector<TileNode*> full = manager()->createTiles(181, 3);
    const auto errors = layoutErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The action carries the level set above, and the label joins the wanted count and the armour.
    EXPECT_EQ(errors.front().action, "42");
    EXPECT_EQ(errors.front().label, "181_3");
    EXPECT_EQ(full.size(), 60u);
    EXPECT_EQ(layerSum(full), 180);

    EXPECT_TRUE(manager()->createTiles(0, 1).empty());
}

}  // namespace
