/*
 * Decides from one stored number whether an attempt at a level is its first.
 */
#include "game/play/LevelFirstTry.h"

#include "game/app/UserDefaultsManager.h"

namespace {

constexpr int kNoAttempt = -1;
constexpr int kRetried = -100;

}  // namespace

bool updateLevelFirstTry(bool firstWord, int level) {
    auto* defaults = UserDefaultsManager::getInstance();
    if (!firstWord) {
        defaults->setIntDefaultValue(UserDefaultsItem::levelFirstTime);
        return false;
    }
    // Level 7 begun three times without a win: -1 becomes 7 and answers true, 7 becomes -100 and
    // answers false, then -100 stays and answers false.
    const int record = defaults->getIntValue(UserDefaultsItem::levelFirstTime, kNoAttempt);
    if (record == kNoAttempt) {
        defaults->setIntValue(UserDefaultsItem::levelFirstTime, level);
        return true;
    }
    if (record == level)
        defaults->setIntValue(UserDefaultsItem::levelFirstTime, kRetried);
    return false;
}
