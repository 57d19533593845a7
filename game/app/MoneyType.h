#pragma once

#include <vector>

#include "game/app/TextureName.h"

// The two currencies; none is an alert without a currency panel.
enum class MoneyType : int {
    none = 0,
    ruby = 1,
    coins = 2,
};

std::vector<MoneyType> moneyTypeAllTypes();
// The currency's icon; none for none.
TextureName moneyTypeTextureName(MoneyType type);
