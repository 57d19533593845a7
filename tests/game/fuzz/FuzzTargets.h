#pragma once

#include <cstddef>
#include <cstdint>

// Fuzz bodies, run by libFuzzer in the fuzz build and replayed by the test suite. Each aborts when
// a property that must hold for any input does not.
void fuzzGameDataReader(const uint8_t* data, size_t size);
void fuzzLocalizationLoader(const uint8_t* data, size_t size);
