#pragma once

#include <vector>

#include "game/app/MoneyType.h"
#include "game/app/TextureName.h"

// What a day of the daily bonus pays.
enum class DailyBonusType : int {
    coins = 0,
    rubies = 1,
};

// The order of the days' currencies, repeated over the cycle: two coin days, then a ruby day.
std::vector<DailyBonusType> dailyBonusTypeCycle();
// The first day's amount of the currency; later days of it pay multiples.
int dailyBonusTypeBaseCount(DailyBonusType type);
MoneyType dailyBonusTypeMoneyType(DailyBonusType type);
TextureName dailyBonusTypeTextureName(DailyBonusType type);
