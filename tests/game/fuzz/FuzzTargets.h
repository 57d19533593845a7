#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A fuzz body takes any bytes and aborts (through fuzzRequire) when a property that must hold for every
// input does not. Each is declared with QM_FUZZ_TARGET(name) { ... } in a file of its own, run by libFuzzer
// as fuzz_<name> in the fuzz build and replayed by the test suite over corpus/<name>/.
using FuzzBody = void (*)(const uint8_t* data, size_t size);

// Defined by the executable that runs the bodies (libFuzzer's entry, or the replay suite).
bool registerFuzzTarget(const char* name, FuzzBody body);

#define QM_FUZZ_TARGET(name)                                         \
    static void qmFuzzBody_##name(const uint8_t* data, size_t size); \
    [[maybe_unused]] static const bool qmFuzzRegistered_##name =     \
        registerFuzzTarget(#name, qmFuzzBody_##name);                \
    static void qmFuzzBody_##name(const uint8_t* data, size_t size)

// Prints the property and aborts when it does not hold.
void fuzzRequire(bool holds, const char* property);

// Points the writable directory (key-value store, downloaded files, saved games) at a folder of this
// process's own, made on the first call and removed at exit; bodies that reach storage call it first.
// Answers the folder, ending in "/".
const std::string& useScratchDataFolder();

// Runs the main-thread queue until nothing more is waiting (replies, plug-in answers).
void drainMainThread();

inline std::string fuzzText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
