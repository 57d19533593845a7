/*
 * Spots the rise to the top exercise level and pays its rubies as a separate step.
 */
#include "game/home/ExercisesReward.h"

#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/UserInfoManager.h"

bool ExercisesReward::isEarnedBy(int level) {
    const bool rose = level == EXERCISES::MAX_LEVEL && level_ < EXERCISES::MAX_LEVEL;
    // Stored only after the test, which needs the former level.
    level_ = level;
    return rose;
}

void ExercisesReward::pay() {
    MoneyManager::getInstance()->add(MoneyType::ruby, EXERCISES::RUBY_COUNT_REWARD);
    UserInfoManager::getInstance()->saveGameData(false);
}
