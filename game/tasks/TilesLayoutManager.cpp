/*
 * Chooses which board cells get floor tiles and how many layers lie on each. The constructor
 * enumerates the patterns, groups them by how many cells they cover and precomputes the
 * combinations of sizes that can be stacked. A request filters those combinations by the wanted
 * cell count, draws one at random, turns its sizes into patterns and flattens the stack into a
 * cell list, where a repeated cell means another layer. createTiles merges the repeats into nodes.
 * The tables are filled once and only read afterwards.
 */
#include "game/tasks/TilesLayoutManager.h"

#include <cstdlib>
#include <numeric>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/app/UserInfoManager.h"
#include "game/tasks/TileNode.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// For a count of 20, stacks of 18 to 22 cells pass.
constexpr int kCountTolerance = 2;

// The list must not be empty, or the upper bound would be -1.
template <typename Item>
const Item& randomItem(const std::vector<Item>& items) {
    return items[engine::Random::uniformInt(0, static_cast<int>(items.size()) - 1)];
}

}  // namespace

TilesLayoutManager* TilesLayoutManager::getInstance() {
    static TilesLayoutManager* manager = new TilesLayoutManager();
    return manager;
}

TilesLayoutManager::TilesLayoutManager() {
    storeLayoutsInMap(createAllLayouts());
    createAllVariants();
}

std::vector<TilesLayout> TilesLayoutManager::createAllLayouts() {
    std::vector<TilesLayout> layouts;
    const int first = static_cast<int>(TilesLayoutTypeFirstValue());
    const int last = static_cast<int>(TilesLayoutTypeLastValue());
    for (int kind = first; kind <= last; ++kind) {
        const auto type = static_cast<TilesLayoutType>(kind);
        const int maxThickness = TilesLayoutTypeMaxThickness(type);
        for (int thickness = 1; thickness <= maxThickness; ++thickness) {
            // A maximum of 3 gives offsets 0, 1 and 2 for thickness 1, offsets 0 and 1 for
            // thickness 2, and offset 0 for thickness 3.
            for (int offset = 0; offset + thickness <= maxThickness; ++offset)
                layouts.push_back({type, offset, thickness});
        }
    }
    return layouts;
}

void TilesLayoutManager::storeLayoutsInMap(const std::vector<TilesLayout>& layouts) {
    for (const TilesLayout& layout : layouts)
        layoutsByCount[static_cast<int>(layout.positions().size())].push_back(layout);
}

void TilesLayoutManager::createAllVariants() {
    std::vector<int> counts;
    std::vector<TilesLayoutVariant> singles;
    // The map iterates by ascending key, so counts comes out sorted and without duplicates.
    for (const auto& [count, layouts] : layoutsByCount) {
        counts.push_back(count);
        singles.push_back({count});
    }
    variants = addVariants(singles, counts, 0);
}

// Returns list plus the longer stacks grown from it, depth first. With counts {4, 6} and a limit
// of three, {4} yields {4,4}, {4,4,4}, {4,4,6}, {4,6} and {4,6,6}, while {6} yields {6,6} and
// {6,6,6}.
std::vector<TilesLayoutVariant> TilesLayoutManager::addVariants(const std::vector<TilesLayoutVariant>& list,
                                                                const std::vector<int>& counts,
                                                                size_t start) const {
    // Looking at the last entry is enough, because the entries of one list have equal length.
    if (!list.empty() && list.back().size() >= static_cast<size_t>(GAME_PLAY_CONFIG::MAX_TILE_ARMOR))
        return list;
    std::vector<TilesLayoutVariant> result = list;
    for (const TilesLayoutVariant& variant : list) {
        for (size_t i = start; i < counts.size(); ++i) {
            // The first call starts at 0 for every single, so without this {6} would also grow
            // into {6,4}, a repeat of {4,6}.
            if (counts[i] < variant.back())
                continue;
            TilesLayoutVariant longer = variant;
            longer.push_back(counts[i]);
            // Passing i rather than i + 1 lets a size repeat within a stack.
            const std::vector<TilesLayoutVariant> grown = addVariants({longer}, counts, i);
            result.insert(result.end(), grown.begin(), grown.end());
        }
    }
    return result;
}

std::vector<TilesLayoutVariant> TilesLayoutManager::findVariants(int count, int armor) const {
    std::vector<TilesLayoutVariant> found;
    for (const TilesLayoutVariant& variant : variants) {
        const int sum = std::accumulate(variant.begin(), variant.end(), 0);
        if (static_cast<int>(variant.size()) <= armor && std::abs(sum - count) <= kCountTolerance)
            found.push_back(variant);
    }
    return found;
}

std::vector<TilesLayout> TilesLayoutManager::findLayouts(int count, int armor) const {
    const std::vector<TilesLayoutVariant> fitting = findVariants(count, armor);
    if (fitting.empty())
        return {};
    std::vector<TilesLayout> layouts;
    // The sizes come from the keys of layoutsByCount, so at() finds each of them.
    for (int cells : randomItem(fitting))
        layouts.push_back(randomItem(layoutsByCount.at(cells)));
    return layouts;
}

std::vector<GamePos> TilesLayoutManager::findPositions(int count, int armor) const {
    const std::vector<TilesLayout> layouts = findLayouts(count, armor);
    if (layouts.empty())
        return TilesLayout::randomPositions(count, armor);
    std::vector<GamePos> cells;
    for (const TilesLayout& layout : layouts) {
        const std::vector<GamePos> laid = layout.positions();
        cells.insert(cells.end(), laid.begin(), laid.end());
    }
    return cells;
}

std::vector<TileNode*> TilesLayoutManager::createTiles(int count, int armor) {
    // Even full armor on every cell could not hold count layers; this is logged and tiles are laid
    // all the same.
    if (armor * GAME::COL_COUNT * GAME::ROW_COUNT < count) {
        const int level = UserInfoManager::getInstance()->gameData()->getLevel();
        AnalyticsManager::logEvent(AnalyticsKey::tilesLayoutPositionsError, formatText("%d", {level}),
                                   formatText("%d_%d", {count, armor}), 0);
    }
    std::vector<TileNode*> tiles;
    std::map<std::pair<float, float>, TileNode*> tileAt;
    for (GamePos cell : findPositions(count, armor)) {
        // A reference to the map slot, so the assignment below also records the tile for later
        // layers on this cell.
        TileNode*& tile = tileAt[{cell.x, cell.y}];
        if (tile != nullptr) {
            ++tile->armor;
            continue;
        }
        tile = TileNode::create();
        if (tile == nullptr)
            continue;
        tile->gamePos = cell;
        tiles.push_back(tile);
    }
    // A count of 0 lays no tile, so there is none to raise.
    if (!tiles.empty())
        randomItem(tiles)->armor = armor;
    return tiles;
}
