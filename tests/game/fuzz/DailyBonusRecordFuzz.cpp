#include <cstring>
#include <string>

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

// The boot a stored bonus names, after its numbers: this one (also when the byte is missing), another one,
// or none (a record from before boots were stored).
std::string storedBoot(uint8_t choice, const std::string& thisBoot) {
    switch (choice % 3) {
        case 0:
            return thisBoot;
        case 1:
            return "another boot";
        default:
            return "";
    }
}

}  // namespace

// Any stored daily bonus (its numbers, however odd, and its boot) read at any moment of the wall and boot
// clocks: the day it names is always an index of the cycle, a first bonus is always due on day 1, and a
// bonus taken just now is not due again.
QM_FUZZ_TARGET(daily_bonus_record) {
    DailyBonusRecord record;
    record.time = take<int>(data, size);
    record.day = take<int>(data, size);
    record.bootTimestamp = take<int>(data, size);
    DailyBonusMoment now;
    now.wallSeconds = take<int32_t>(data, size);
    now.bootSeconds = take<int32_t>(data, size);
    now.bootId = "this boot";
    record.bootId = storedBoot(take<uint8_t>(data, size), now.bootId);

    const DailyBonusState state = DailyBonusManager::stateAt(record, now);
    fuzzRequire(state.day >= 0 && state.day < DailyBonusManager::DAY_COUNT,
                "the day is an index of the cycle");
    if (record.time == -1)
        fuzzRequire(state.available && state.day == 0, "a first bonus is due on day 1");

    const DailyBonusRecord taken{static_cast<int>(now.wallSeconds), state.day,
                                 static_cast<int>(now.bootSeconds), now.bootId};
    if (taken.time != -1)
        fuzzRequire(!DailyBonusManager::stateAt(taken, now).available, "a bonus taken now is not due again");
    const DailyBonusMoment restarted{now.wallSeconds, 0, "the next boot"};
    if (taken.time != -1)
        fuzzRequire(!DailyBonusManager::stateAt(taken, restarted).available,
                    "nor after a restart on the same day");
}
