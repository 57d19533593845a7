/*
 * Gives libFuzzer its entry point, which hands each input unchanged to the single registered body;
 * registration must come before the first input.
 */
#include <cstdlib>

#include "tests/game/fuzz/FuzzTargets.h"

namespace {

// A function-local static is ready even when registration runs during static initialization.
FuzzBody& theBody() {
    static FuzzBody body = nullptr;
    return body;
}

}  // namespace

// A fuzz executable holds exactly one body.
bool registerFuzzTarget(const char*, FuzzBody body) {
    fuzzRequire(theBody() == nullptr, "one fuzz body per executable");
    theBody() = body;
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    theBody()(data, size);
    return 0;
}
