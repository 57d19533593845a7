#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared Mersenne Twister of the main thread, seedable for reproducible runs (--seed).
// Worker threads never draw from it: each takes its own engine from makeWorkerEngine() before it starts.
class Random {
  public:
    static constexpr uint32_t kDefaultSeed = std::mt19937::default_seed;

    // Main thread only.
    static std::mt19937& engine();
    static void seed(uint32_t seed);
    // Uniform integer in [low, high]; low when the range is empty.
    static int uniformInt(int low, int high);
    // An independent engine for a worker, seeded from the shared one (so --seed still fixes the run).
    static std::mt19937 makeWorkerEngine();
};

}  // namespace engine
