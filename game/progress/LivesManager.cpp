/*
 * Counts lives and gives them back over time. The count and the start of the current recovery
 * period are stored; elapsedSeconds_ is the working copy of the time since that start, recomputed
 * by loadData() and advanced by updateTimer() each tick. Time spent away isn't turned into lives
 * on loading: it lands in elapsedSeconds_, and the ticks then hand out one life each until less
 * than a period is left. Changes reach the registered listeners through livesCountChanged(), and
 * the countdown through timeChanged().
 */
#include "game/progress/LivesManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/Constants.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/progress/EquipmentManager.h"

namespace {

const char* const LIVES_TIMER_KEY = "livesTimerKey";
// Read when no start time was ever stored. It lies before any real clock time, so loadData() then
// sees a very long wait.
constexpr int NO_CHANGE_TIME = -1;
// Far beyond the time that refills every life; keeps stored values of any size from overflowing.
constexpr long long MAX_ELAPSED_SECONDS = INT_MAX / 2;

// Callers do their arithmetic in long long and narrow it here, so extreme stored values end at a
// bound instead of overflowing.
int clampedInt(long long value, long long low, long long high) {
    return static_cast<int>(std::clamp(value, low, high));
}

LivesManager*& instancePointer() {
    static LivesManager* instance = nullptr;
    return instance;
}

UserDefaultsManager* defaults() {
    return UserDefaultsManager::getInstance();
}

}  // namespace

LivesManager* LivesManager::getInstance() {
    LivesManager*& instance = instancePointer();
    if (!instance) {
        instance = new LivesManager();
        instance->startTimer();
        instance->loadData();
    }
    return instance;
}

void LivesManager::resetInstance() {
    LivesManager*& instance = instancePointer();
    delete instance;
    instance = nullptr;
}

LivesManager::LivesManager() = default;

LivesManager::~LivesManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(LIVES_TIMER_KEY, this);
}

void LivesManager::startTimer() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateTimer(dt); }, this,
                                                              1.0f, INT_MAX, 0, false, LIVES_TIMER_KEY);
}

void LivesManager::loadData() {
    livesCount_ = std::clamp(defaults()->getIntValue(UserDefaultsItem::livesCount, LIVES::MAX_COUNT), 0,
                             LIVES::MAX_COUNT);
    // With full lives no period is running, so the stored start time doesn't matter; loseLife()
    // sets a new one.
    if (livesCount_ >= LIVES::MAX_COUNT)
        return;
    const int now = TimeUtils::getSystemTimestamp();
    const int changeTime = storedChangeTime();
    if (now < changeTime) {
        // The period began under a clock that was ahead: it begins again now, so lives keep coming back.
        saveLivesChangeTime(now);
        elapsedSeconds_ = 0;
    } else {
        elapsedSeconds_ = clampedInt(static_cast<long long>(now) - changeTime, 0, MAX_ELAPSED_SECONDS);
    }
}

int LivesManager::storedChangeTime() const {
    return defaults()->getIntValue(UserDefaultsItem::livesChangeTime, NO_CHANGE_TIME);
}

void LivesManager::applicationDidEnterBackground() {}

void LivesManager::applicationWillEnterForeground() {
    const int before = livesCount_;
    loadData();
    if (livesCount_ != before)
        livesCountChanged(livesCount_);
}

void LivesManager::timeChanged(int) {
    const int seconds = getTime();
    // The loop walks a copy, so listeners may change listeners_ meanwhile. One added during the
    // round is first told in the next.
    const std::vector<LivesManagerListener*> told = listeners_;
    for (LivesManagerListener* listener : told) {
        // A listener removed by an earlier one may be gone already.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->timeChanged(seconds);
    }
}

void LivesManager::livesCountChanged(int count) {
    const std::vector<LivesManagerListener*> told = listeners_;
    for (LivesManagerListener* listener : told) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->livesCountChanged(count);
    }
}

void LivesManager::addListener(LivesManagerListener* listener) {
    // The pointer is not owned: a listener has to remove itself before it is destroyed.
    listeners_.push_back(listener);
}

void LivesManager::removeListener(LivesManagerListener* listener) {
    // Takes out one entry, so a listener added twice must be removed twice.
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end())
        listeners_.erase(found);
}

int LivesManager::getLivesCount() const {
    return livesCount_;
}

bool LivesManager::canPlay() const {
    return livesCount_ > 0;
}

int LivesManager::getCurrentLivesRecoveryDelay() const {
    const float bonus =
        EquipmentManager::getInstance()->getCurrentSetBonusValueOfType(SetBonusType::LIVES_RECOVERY);
    if (bonus > 0) {
        const auto recovery = static_cast<float>(LIVES::RECOVERY_TIME);
        // The bonus is a fraction of the period: 0.25 on a period of 1800 seconds gives 1800 - 450
        // = 1350.
        return static_cast<int>(recovery - bonus * recovery);
    }
    return LIVES::RECOVERY_TIME;
}

int LivesManager::getTime() const {
    const int delay = getCurrentLivesRecoveryDelay();
    // The elapsed time can exceed the delay after a long absence, or when a newly worn set
    // shortens the period; the countdown then stays at 0.
    return elapsedSeconds_ <= delay ? delay - elapsedSeconds_ : 0;
}

void LivesManager::loseLife() {
    livesCount_ = std::max(0, livesCount_ - 1);
    livesCountChanged(livesCount_);
    saveLivesCount();
    // A period starts only on the drop from full. With a maximum of 5, going from 5 to 4 starts
    // it, while 4 to 3 leaves the running one alone, so losing more lives doesn't push back the
    // next refill.
    if (livesCount_ == LIVES::MAX_COUNT - 1) {
        saveLivesChangeTime(TimeUtils::getSystemTimestamp());
        elapsedSeconds_ = 0;
    }
}

void LivesManager::addLives(int count) {
    // The sum may leave the range either way: too many lives stop at the maximum, and a negative
    // count stops at 0.
    livesCount_ = clampedInt(static_cast<long long>(livesCount_) + count, 0, LIVES::MAX_COUNT);
    saveLivesCount();
    livesCountChanged(livesCount_);
}

void LivesManager::fillLives() {
    livesCount_ = LIVES::MAX_COUNT;
    saveLivesCount();
    livesCountChanged(LIVES::MAX_COUNT);
}

void LivesManager::saveLivesCount() {
    defaults()->setIntValue(UserDefaultsItem::livesCount, livesCount_);
}

void LivesManager::saveLivesChangeTime(int time) {
    defaults()->setIntValue(UserDefaultsItem::livesChangeTime,
                            time == 0 ? TimeUtils::getSystemTimestamp() : time);
}

void LivesManager::updateTimer(float) {
    if (livesCount_ == LIVES::MAX_COUNT)
        return;
    elapsedSeconds_ += 1;
    const int delay = getCurrentLivesRecoveryDelay();
    // The countdown goes out before the new life, so listeners hear 0 first and the raised count
    // after it.
    timeChanged(elapsedSeconds_ <= delay ? delay - elapsedSeconds_ : 0);
    if (elapsedSeconds_ < delay)
        return;
    livesCount_ = std::min(LIVES::MAX_COUNT, livesCount_ + 1);
    saveLivesCount();
    livesCountChanged(livesCount_);
    // The start moves on by one period instead of to the present, which keeps the part of the next
    // period already waited. A start at 1000 with a delay of 1800 becomes 2800.
    saveLivesChangeTime(clampedInt(static_cast<long long>(storedChangeTime()) + delay, INT_MIN, INT_MAX));
    // Subtracting keeps what is left over. With a delay of 1800 and 4000 seconds loaded, the first
    // tick leaves 4001 - 1800 = 2201, the second gives another life and leaves 402, and the third
    // only counts.
    elapsedSeconds_ -= delay;
}
