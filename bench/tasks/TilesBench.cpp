// Floor-tile layout timings: the start-up enumeration and the tiles of one level.
#include <benchmark/benchmark.h>

#include "engine/base/Ref.h"
#include "game/tasks/TileNode.h"
#include "game/tasks/TilesLayoutManager.h"

namespace {

// Every layout enumerated and measured, as the manager does once at start-up.
void BM_EnumerateLayouts(benchmark::State& state) {
    for (auto _ : state) {
        size_t cells = 0;
        for (const TilesLayout& layout : TilesLayoutManager::createAllLayouts())
            cells += layout.positions().size();
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_EnumerateLayouts);

// The tiles of one level: count and armour of levels below 100, from 100 and from 500.
void BM_CreateTiles(benchmark::State& state) {
    TilesLayoutManager* manager = TilesLayoutManager::getInstance();
    const int count = static_cast<int>(state.range(0));
    const int armor = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->createTiles(count, armor).size());
        engine::AutoreleasePool::current().drain();
    }
}
BENCHMARK(BM_CreateTiles)->Args({57, 1})->Args({68, 2})->Args({68, 3});

}  // namespace
