#include "game/progress/DailyBonusManager.h"

#include "engine/platform/Clock.h"
#include "game/app/UserDefaultsManager.h"

namespace {

DailyBonusManager*& instancePointer() {
    static DailyBonusManager* instance = nullptr;
    return instance;
}

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The local calendar date of the moment, counted in days, so that dates of different years compare.
int64_t localDate(int64_t wallSeconds) {
    const engine::CalendarFields fields = engine::Clock::localCalendar(wallSeconds);
    return daysFromCivil(fields.year, fields.month, fields.day);
}

bool isDayIndex(int day) {
    return day >= 0 && day < DailyBonusManager::DAY_COUNT;
}

// Boot-clock readings compare only within one boot; an unknown boot matches none.
bool sameBoot(const DailyBonusRecord& record, const DailyBonusMoment& now) {
    return !record.bootId.empty() && record.bootId == now.bootId;
}

}  // namespace

DailyBonusMoment DailyBonusMoment::now() {
    const engine::Clock& clock = engine::Clock::instance();
    return {clock.wallSeconds(), clock.bootSeconds(), clock.bootId()};
}

DailyBonusManager* DailyBonusManager::getInstance() {
    DailyBonusManager*& instance = instancePointer();
    if (!instance)
        instance = new DailyBonusManager();
    return instance;
}

void DailyBonusManager::resetInstance() {
    DailyBonusManager*& instance = instancePointer();
    delete instance;
    instance = nullptr;
}

bool DailyBonusManager::isDailyBonusAvailable() {
    loadData();
    return available;
}

std::vector<DailyBonusData> DailyBonusManager::getBonusesData(int count) const {
    const std::vector<DailyBonusType> cycle = dailyBonusTypeCycle();
    int coinDays = 1;
    int rubyDays = 1;
    std::vector<DailyBonusData> bonuses;
    for (int i = 0; i < count; ++i) {
        const DailyBonusType type = cycle[static_cast<size_t>(i) % cycle.size()];
        int& counter = type == DailyBonusType::coins ? coinDays : rubyDays;
        bonuses.emplace_back(type, counter * dailyBonusTypeBaseCount(type));
        ++counter;
    }
    return bonuses;
}

void DailyBonusManager::bonusReceived() {
    // Nothing offered yet: the bonus is the one due now.
    if (!decidedAt)
        loadData();
    const DailyBonusMoment& offered = *decidedAt;
    UserDefaultsManager* store = UserDefaultsManager::getInstance();
    store->setIntValue(UserDefaultsItem::dailyBonusTime, static_cast<int>(offered.wallSeconds));
    store->setIntValue(UserDefaultsItem::dailyBonusDay, currentDay);
    store->setIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, static_cast<int>(offered.bootSeconds));
    store->setStringValue(UserDefaultsItem::dailyBonusBootId, offered.bootId);
}

void DailyBonusManager::loadData() {
    decidedAt = DailyBonusMoment::now();
    const DailyBonusState state = stateAt(readRecord(), *decidedAt);
    available = state.available;
    currentDay = state.day;
}

DailyBonusRecord DailyBonusManager::readRecord() {
    UserDefaultsManager* store = UserDefaultsManager::getInstance();
    DailyBonusRecord record;
    record.time = store->getIntValue(UserDefaultsItem::dailyBonusTime, -1);
    record.day = store->getIntValue(UserDefaultsItem::dailyBonusDay, 0);
    // An older record holds a steady-clock reading under this key, and no boot: its stamp is not compared.
    record.bootTimestamp = store->getIntValue(UserDefaultsItem::dailyBonusSteadyTimestamp, 0);
    record.bootId = store->getStringValue(UserDefaultsItem::dailyBonusBootId, "");
    return record;
}

DailyBonusState DailyBonusManager::stateAt(const DailyBonusRecord& record, const DailyBonusMoment& now) {
    if (record.time == -1)
        return {true, 0};
    // A stored index that is none of the cycle's starts the cycle again.
    const int lastDay = isDayIndex(record.day) ? record.day : 0;
    // The guard holds within the boot of the last bonus only: a restart begins the boot clock again, so
    // its readings say nothing across boots. A record without a boot (an older one) is decided by the
    // dates alone, as a player coming back on a new day expects.
    const int64_t sinceLast = now.bootSeconds - record.bootTimestamp;
    if (sameBoot(record, now) && sinceLast >= 0 && sinceLast < GUARD_SECONDS)
        return {false, lastDay};
    const int64_t days = localDate(now.wallSeconds) - localDate(record.time);
    if (days == 0)
        return {false, lastDay};
    const bool goesOn = days == 1 && isDayIndex(record.day) && record.day < DAY_COUNT - 1;
    return {true, goesOn ? record.day + 1 : 0};
}
