#include "tests/game/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QM_FUZZ_BODY(data, size);
    return 0;
}
