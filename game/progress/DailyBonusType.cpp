/*
 * Maps a bonus currency to its base amount, money type and picture; the three mappings test for
 * coins alone, so a value that is not coins is treated as rubies.
 */
#include "game/progress/DailyBonusType.h"

#include "game/app/Constants.h"

std::vector<DailyBonusType> dailyBonusTypeCycle() {
    return {DailyBonusType::coins, DailyBonusType::coins, DailyBonusType::rubies};
}

int dailyBonusTypeBaseCount(DailyBonusType type) {
    return type != DailyBonusType::coins ? DAILY_BONUS::BASE_RUBY_COUNT : DAILY_BONUS::BASE_COIN_COUNT;
}

MoneyType dailyBonusTypeMoneyType(DailyBonusType type) {
    return type != DailyBonusType::coins ? MoneyType::ruby : MoneyType::coins;
}

TextureName dailyBonusTypeTextureName(DailyBonusType type) {
    return type != DailyBonusType::coins ? TextureName::moneyRuby : TextureName::moneyCoins;
}
