// Cost of the key-value store's durable writes and of its reads, on the machine's own file system.
#include <benchmark/benchmark.h>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace {

void BM_SetInteger(benchmark::State& state) {
    engine::testing::TemporaryDirectory directory;
    auto store = engine::KeyValueStore::open(directory.file("bench.db"));
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->setIntegerForKey("livesCountKey", ++value));
}
BENCHMARK(BM_SetInteger);

// A save record of a few kilobytes, as the game writes it at the end of a level.
void BM_SetSaveRecord(benchmark::State& state) {
    engine::testing::TemporaryDirectory directory;
    auto store = engine::KeyValueStore::open(directory.file("bench.db"));
    engine::Bytes record(static_cast<size_t>(state.range(0)), '7');
    uint8_t change = 0;
    for (auto _ : state) {
        // Rewriting identical bytes costs SQLite nothing; a real save differs from the last one.
        record[record.size() / 2] = ++change;
        benchmark::DoNotOptimize(store->setDataForKey("gameDataKey", record));
    }
}
BENCHMARK(BM_SetSaveRecord)->Arg(4096);

void BM_GetInteger(benchmark::State& state) {
    engine::testing::TemporaryDirectory directory;
    auto store = engine::KeyValueStore::open(directory.file("bench.db"));
    for (int i = 0; i < 25; ++i)
        store->setIntegerForKey("key" + std::to_string(i), i);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getIntegerForKey("key12", -1));
}
BENCHMARK(BM_GetInteger);

}  // namespace
