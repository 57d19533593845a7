#include "game/progress/DailyQuestManager.h"

#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Clock.h"
#include "game/app/Json.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"

namespace {

const char* const DAY_TIMER_KEY = "dayTimerKey";
// The timer fires a little after midnight so that the clock already reads the new day.
constexpr int SECONDS_AFTER_MIDNIGHT = 5;

DailyQuestManager*& instancePointer() {
    static DailyQuestManager* instance = nullptr;
    return instance;
}

int intMember(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = jsonFindMember(object, name);
    return member && member->IsInt() ? member->GetInt() : 0;
}

}  // namespace

DailyQuestManager* DailyQuestManager::getInstance() {
    DailyQuestManager*& instance = instancePointer();
    if (!instance) {
        instance = new DailyQuestManager();
        instance->loadAllFromJson();
        instance->startTimer();
    }
    return instance;
}

void DailyQuestManager::resetInstance() {
    DailyQuestManager*& instance = instancePointer();
    delete instance;
    instance = nullptr;
}

DailyQuestManager::DailyQuestManager() = default;

DailyQuestManager::~DailyQuestManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(DAY_TIMER_KEY, this);
}

void DailyQuestManager::applicationDidEnterBackground() {}

void DailyQuestManager::applicationWillEnterForeground() {
    if (takeDayFromClock())
        saveAllToJson();
    startTimer();
}

void DailyQuestManager::updateQuest(DailyQuestType type) {
    if (!dailyQuestTypeIsValid(type) || isQuestCompleted(type))
        return;
    // Progress stored above the target (edited data) keeps counting, up to the largest int.
    int& value = progress_[type];
    if (value == std::numeric_limits<int>::max())
        return;
    value += 1;
    saveAllToJson();
}

bool DailyQuestManager::isQuestCompleted(DailyQuestType type) const {
    return dailyQuestTypeIsValid(type) && getValue(type) == dailyQuestTypeMaxValue(type);
}

// Every quest has its entry from the load on; a value that is no quest gets none, so it can never be
// stored or counted as a reward.
int DailyQuestManager::getValue(DailyQuestType type) const {
    auto found = progress_.find(type);
    return found == progress_.end() ? 0 : found->second;
}

void DailyQuestManager::claimReward(DailyQuestType type) {
    if (!dailyQuestTypeIsValid(type))
        return;
    claimed_.insert(type);
    saveAllToJson();
}

bool DailyQuestManager::isRewardClaimed(DailyQuestType type) const {
    return claimed_.count(type) > 0;
}

int DailyQuestManager::getRewardCount() const {
    int count = 0;
    for (const auto& [type, value] : progress_) {
        if (isQuestCompleted(type) && !isRewardClaimed(type))
            ++count;
    }
    return count;
}

void DailyQuestManager::loadAllFromJson() {
    progress_.clear();
    claimed_.clear();
    const std::string text =
        UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::dailyQuestJson, "");
    rapidjson::Document document;
    const engine::CalendarFields today = engine::Clock::instance().localCalendar();
    if (!jsonParse(text, document) || !document.IsObject()) {
        year_ = today.year;
        dayOfYear_ = today.dayOfYear;
        for (DailyQuestType type : dailyQuestTypeAllValues())
            progress_[type] = 0;
        return;
    }
    dayOfYear_ = intMember(document, "dayOfYear");
    // A record kept before the year was stored holds the day alone, which then reads as of this year.
    const rapidjson::Value* year = jsonFindMember(document, "year");
    year_ = year && year->IsInt() ? year->GetInt() : today.year;
    for (DailyQuestType type : dailyQuestTypeAllValues()) {
        const rapidjson::Value* quest = jsonFindMember(document, dailyQuestTypeKey(type));
        progress_[type] = quest ? intMember(*quest, "value") : 0;
        const rapidjson::Value* claimed = quest ? jsonFindMember(*quest, "claimed") : nullptr;
        if (claimed && claimed->IsTrue())
            claimed_.insert(type);
    }
    // A new day found at launch is written with the next change.
    takeDayFromClock();
}

void DailyQuestManager::saveAllToJson() {
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("dayOfYear", dayOfYear_, allocator);
    document.AddMember("year", year_, allocator);
    for (const auto& [type, value] : progress_) {
        rapidjson::Value quest(rapidjson::kObjectType);
        quest.AddMember("value", value, allocator);
        quest.AddMember("claimed", isRewardClaimed(type), allocator);
        document.AddMember(rapidjson::Value(dailyQuestTypeKey(type).c_str(), allocator), quest, allocator);
    }
    saveJson(document);
}

void DailyQuestManager::saveJson(const rapidjson::Document& document) {
    UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::dailyQuestJson,
                                                       jsonWriteCompact(document));
}

void DailyQuestManager::resetClaimed() {
    for (auto& [type, value] : progress_) {
        if (isQuestCompleted(type) && isRewardClaimed(type)) {
            value = 0;
            claimed_.erase(type);
        }
    }
}

bool DailyQuestManager::takeDayFromClock() {
    const engine::CalendarFields today = engine::Clock::instance().localCalendar();
    if (today.year == year_ && today.dayOfYear == dayOfYear_)
        return false;
    year_ = today.year;
    dayOfYear_ = today.dayOfYear;
    resetClaimed();
    return true;
}

void DailyQuestManager::startTimer() {
    const int seconds = TimeUtils::getSecondsTillMidnight();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(DAY_TIMER_KEY, this);
    scheduler->schedule([this](float) { dayTimerFired(); }, this,
                        static_cast<float>(seconds + SECONDS_AFTER_MIDNIGHT), 0, 0, false, DAY_TIMER_KEY);
}

// The day is read from the clock rather than counted, so a timer that fires late, or a clock that was
// changed meanwhile, still lands on the right day; it arms itself again for the next midnight.
void DailyQuestManager::dayTimerFired() {
    if (takeDayFromClock())
        saveAllToJson();
    startTimer();
}
