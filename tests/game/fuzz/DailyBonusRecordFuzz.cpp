#include <cstring>

#include "game/progress/DailyBonusManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

template <typename T>
T take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t count = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, count);
    data += count;
    size -= count;
    return value;
}

}  // namespace

// Any stored daily bonus (its three numbers, however odd) read at any moment of both clocks: the day it
// names is always an index of the cycle, a first bonus is always due on day 1, and a bonus taken just now
// is not due again.
QM_FUZZ_TARGET(daily_bonus_record) {
    DailyBonusRecord record;
    record.time = take<int>(data, size);
    record.day = take<int>(data, size);
    record.steadyTimestamp = take<int>(data, size);
    const int64_t wallSeconds = take<int32_t>(data, size);
    const int64_t steadySeconds = take<int32_t>(data, size);

    const DailyBonusState state = DailyBonusManager::stateAt(record, wallSeconds, steadySeconds);
    fuzzRequire(state.day >= 0 && state.day < DailyBonusManager::DAY_COUNT,
                "the day is an index of the cycle");
    if (record.time == -1)
        fuzzRequire(state.available && state.day == 0, "a first bonus is due on day 1");

    DailyBonusRecord taken{static_cast<int>(wallSeconds), state.day, static_cast<int>(steadySeconds)};
    if (taken.time != -1)
        fuzzRequire(!DailyBonusManager::stateAt(taken, wallSeconds, steadySeconds).available,
                    "a bonus taken now is not due again");
}
