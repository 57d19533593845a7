/*
 * Keeps a level between 0 and the maximum that touches push up and passing time pulls down. Both
 * directions go through changeLevel(), which clamps, sets or clears the reminder phrase, tells the
 * callback and saves the level with the current steady timestamp. That saved timestamp is what
 * loadData() measures absence against, while seconds_ counts the running period in memory.
 * getInstance() loads before it starts the timer, so the first tick works on a restored level.
 */
#include "game/progress/ExercisesManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/app/Constants.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/progress/ExercisesData.h"

namespace {

const char* const EXERCISES_TIMER_KEY = "exercisesTimerKey";

// The function-local static is handed out by reference, so getInstance() and resetInstance() can
// assign to the one pointer they share.
ExercisesManager*& instancePointer() {
    static ExercisesManager* instance = nullptr;
    return instance;
}

}  // namespace

ExercisesManager* ExercisesManager::getInstance() {
    ExercisesManager*& instance = instancePointer();
    if (!instance) {
        // The pointer is set before loadData() runs, so a getInstance() call made during loading
        // finds this object instead of building a second one.
        instance = new ExercisesManager();
        instance->loadData();
        instance->startTimer();
    }
    return instance;
}

void ExercisesManager::resetInstance() {
    ExercisesManager*& instance = instancePointer();
    delete instance;
    instance = nullptr;
}

ExercisesManager::~ExercisesManager() {
    // The scheduled lambda captures this, so it has to be gone before the object is. Key and
    // target are the same pair startTimer() registered.
    engine::Director::getInstance()->getScheduler()->unschedule(EXERCISES_TIMER_KEY, this);
    CharacterPhraseQueue::removePhrase(this);
}

void ExercisesManager::applicationDidEnterBackground() {}

void ExercisesManager::applicationWillEnterForeground() {
    loadData();
}

void ExercisesManager::update() {
    // With a limit of 5, touches one to five only count and the sixth raises the level. The
    // counter then starts again at 0, as does the decay period.
    if (touches_ < EXERCISES::TOUCHES_COUNT_PER_LEVEL) {
        ++touches_;
        return;
    }
    changeLevel(+1);
    seconds_ = 0;
    touches_ = 0;
}

void ExercisesManager::changeLevel(int delta) {
    const int old = level_;
    // The sum is made in long long because loadData() may pass a delta as low as -INT_MAX; level 3
    // with that delta becomes 0.
    level_ = static_cast<int>(
        std::clamp(static_cast<long long>(old) + delta, 0LL, static_cast<long long>(EXERCISES::MAX_LEVEL)));
    if (level_ < old) {
        CharacterPhraseQueue::setPhrase(this, localizedPhrase("HOME_CHARACTER_SAY_NEED_EXERCISES"));
    } else {
        CharacterPhraseQueue::removePhrase(this);
    }
    tellLevel();
    saveData();
}

void ExercisesManager::refresh() {
    tellLevel();
}

void ExercisesManager::setLevelCallback(const void* owner, std::function<void(int)> callback) {
    levelCallbackOwner_ = owner;
    levelCallback_ = std::move(callback);
}

void ExercisesManager::removeLevelCallback(const void* owner) {
    // Reads the pointer directly, since getInstance() would create, load and schedule a manager
    // just to drop a callback.
    ExercisesManager* instance = instancePointer();
    // The owner check lets an old owner clean up late without wiping the callback a newer owner
    // has installed.
    if (instance && instance->levelCallbackOwner_ == owner) {
        instance->levelCallbackOwner_ = nullptr;
        instance->levelCallback_ = nullptr;
    }
}

// Called through a copy: the callback may install another one while it runs.
void ExercisesManager::tellLevel() {
    if (const std::function<void(int)> callback = levelCallback_)
        callback(level_);
}

bool ExercisesManager::isMaxLevel() const {
    return level_ == EXERCISES::MAX_LEVEL;
}

void ExercisesManager::loadData() {
    ExercisesData data;
    data.setData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::exercisesData, {}));
    long long elapsed = 0;
    // Nothing stored yet: the character starts at the top level, and saving at once gives later
    // loads a time to count from.
    if (data.isEmpty()) {
        level_ = EXERCISES::MAX_LEVEL;
        saveData();
    } else {
        // A level beyond the ones that exist (edited data) reads as the nearest.
        level_ = std::clamp(data.getLevel(), 0, EXERCISES::MAX_LEVEL);
        elapsed = static_cast<long long>(TimeUtils::getSteadyTimestamp()) - data.getTime();
        if (elapsed < 0) {
            // Saved before the device restarted: the steady clock began again, so no time is known to
            // have passed. Saving now starts the next hour from here.
            elapsed = 0;
            saveData();
        }
        // With a period of 3600 seconds, an absence of 9000 costs 9000 / 3600 = 2 levels, and the
        // remaining 1800 go into seconds_ below.
        const long long lost = elapsed / EXERCISES::SECONDS_COUNT_LEVEL_LOSE;
        if (lost >= 1)
            changeLevel(-static_cast<int>(std::min<long long>(lost, INT_MAX)));
    }
    if (level_ != 0)
        seconds_ = static_cast<int>(elapsed % EXERCISES::SECONDS_COUNT_LEVEL_LOSE);
}

void ExercisesManager::saveData() {
    const ExercisesData data(TimeUtils::getSteadyTimestamp(), level_);
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::exercisesData, data.getData());
}

void ExercisesManager::startTimer() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { updateTimer(dt); }, this,
                                                              1.0f, INT_MAX, 0, false, EXERCISES_TIMER_KEY);
}

void ExercisesManager::updateTimer(float) {
    // At 0 there is nothing left to lose, so the seconds stand still until touches raise the
    // level.
    if (level_ == 0)
        return;
    if (seconds_ < EXERCISES::SECONDS_COUNT_LEVEL_LOSE) {
        ++seconds_;
        return;
    }
    changeLevel(-1);
    seconds_ = 0;
}
