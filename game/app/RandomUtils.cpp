#include "game/app/RandomUtils.h"

#include "engine/platform/Random.h"

float randomUnit() {
    const double u = static_cast<double>(engine::Random::engine()()) * 0x1p-32;
    // Rounding to float may reach 1; keep the interval half-open.
    const float value = static_cast<float>(u);
    return value < 1.0f ? value : 0x1.fffffep-1f;
}

float randomUniform(float a, float b) {
    return a + (b - a) * randomUnit();
}
