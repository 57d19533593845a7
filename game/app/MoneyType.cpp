/*
 * Lists the two real currencies, leaving out none, and picks each one's icon; other values get no
 * picture.
 */
#include "game/app/MoneyType.h"

std::vector<MoneyType> moneyTypeAllTypes() {
    return {MoneyType::ruby, MoneyType::coins};
}

TextureName moneyTypeTextureName(MoneyType type) {
    switch (type) {
        case MoneyType::ruby:
            return TextureName::moneyRuby;
        case MoneyType::coins:
            return TextureName::moneyCoins;
        default:
            return TextureName::none;
    }
}
