#pragma once

#include <map>
#include <vector>

#include "game/play/BoardGeometry.h"
#include "game/tasks/TilesLayout.h"

class TileNode;

// Cell counts of up to three layouts stacked on one board, in non-decreasing order.
using TilesLayoutVariant = std::vector<int>;

// Every tile layout and every stack of up to three layout sizes, built once; lays out the floor tiles of a
// level from them.
class TilesLayoutManager {
  public:
    static TilesLayoutManager* getInstance();

    // New autoreleased tiles whose layers add up to about count, at most armor on one cell; one tile has
    // exactly armor layers.
    std::vector<TileNode*> createTiles(int count, int armor);

    // The layouts in enumeration order.
    static std::vector<TilesLayout> createAllLayouts();
    // The stacks of at most armor layouts whose cells add up to within 2 of count.
    std::vector<TilesLayoutVariant> findVariants(int count, int armor) const;
    // One such stack drawn at random, each size turned into a layout of that size; empty when none fits.
    std::vector<TilesLayout> findLayouts(int count, int armor) const;
    // The cells of findLayouts, once per layer; random cells when no stack fits.
    std::vector<GamePos> findPositions(int count, int armor) const;

    const std::map<int, std::vector<TilesLayout>>& getLayoutsByCount() const { return layoutsByCount; }
    const std::vector<TilesLayoutVariant>& getVariants() const { return variants; }

  private:
    TilesLayoutManager();

    void storeLayoutsInMap(const std::vector<TilesLayout>& layouts);
    void createAllVariants();
    std::vector<TilesLayoutVariant> addVariants(const std::vector<TilesLayoutVariant>& list,
                                                const std::vector<int>& counts, size_t start) const;

    std::map<int, std::vector<TilesLayout>> layoutsByCount;
    std::vector<TilesLayoutVariant> variants;
};
