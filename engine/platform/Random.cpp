/*
 * Keeps one generator, built on first use, behind all draws, reseeding and worker engines.
 */
#include "engine/platform/Random.h"

namespace engine {

std::mt19937& Random::engine() {
    static std::mt19937 shared(kDefaultSeed);
    return shared;
}

void Random::seed(uint32_t seed) {
    engine().seed(seed);
}

int Random::uniformInt(int low, int high) {
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(engine());
}

std::mt19937 Random::makeWorkerEngine() {
    // Takes four draws from the shared engine, so making a worker shifts the numbers it gives
    // afterwards.
    std::seed_seq sequence{engine()(), engine()(), engine()(), engine()()};
    return std::mt19937(sequence);
}

}  // namespace engine
