/*
 * Maps items to their sets and back, and gives each set its name, unlock level and price. Sets and
 * items are both numbered from 1 without gaps, so the mapping is plain arithmetic. Prices build on
 * the unlock levels, so changing a level also changes the price of that set and of the one after
 * it.
 */
#include "game/progress/EquipmentSet.h"

#include <array>

#include "game/app/Constants.h"
#include "game/words/LanguageManager.h"

namespace {

// Times ITEMS_PER_SET this must give the number of the last item, 54.
constexpr int SET_COUNT = 9;
constexpr int ITEMS_PER_SET = 6;
// Unlock levels of the first sets; each later set adds 100 to the last of them.
const std::array<int, 4> LISTED_AVAILABLE_LEVELS{0, 20, 50, 100};
constexpr int AVAILABLE_LEVEL_STEP = 100;

bool isValidSet(EquipmentSet set) {
    const int number = static_cast<int>(set);
    return number >= 1 && number <= SET_COUNT;
}

}  // namespace

std::vector<EquipmentSet> equipmentSetAllValues() {
    std::vector<EquipmentSet> sets;
    for (int number = 1; number <= SET_COUNT; ++number)
        sets.push_back(static_cast<EquipmentSet>(number));
    return sets;
}

EquipmentSet equipmentSetForItem(EquipmentItem item) {
    const int number = static_cast<int>(item);
    if (!equipmentItemIsValid(number))
        return EquipmentSet::none;
    // Divides rounding up, since items count from 1: 6 gives 11 / 6 = 1, 7 gives 12 / 6 = 2 and 54
    // gives 59 / 6 = 9.
    return static_cast<EquipmentSet>((number + ITEMS_PER_SET - 1) / ITEMS_PER_SET);
}

std::vector<EquipmentItem> equipmentSetItems(EquipmentSet set) {
    if (!isValidSet(set))
        return {};
    std::vector<EquipmentItem> items;
    // Set 2 ends at 12, so the loop runs from 7 to 12.
    const int last = static_cast<int>(set) * ITEMS_PER_SET;
    for (int number = last - ITEMS_PER_SET + 1; number <= last; ++number)
        items.push_back(static_cast<EquipmentItem>(number));
    return items;
}

std::string equipmentSetName(EquipmentSet set) {
    // In the order of the set numbers, as the lookup uses the number minus one.
    static const std::array<const char*, SET_COUNT> keys{
        "EQUIPMENT_SET_BEGINNER", "EQUIPMENT_SET_PIRATE",   "EQUIPMENT_SET_CHEF",
        "EQUIPMENT_SET_DOCTOR",   "EQUIPMENT_SET_HOCKEY",   "EQUIPMENT_SET_VIKING",
        "EQUIPMENT_SET_TOURIST",  "EQUIPMENT_SET_ENGINEER", "EQUIPMENT_SET_JOKER"};
    if (!isValidSet(set))
        return {};
    return LanguageManager::getString(keys[static_cast<size_t>(static_cast<int>(set) - 1)]);
}

int equipmentSetAvailableLevel(EquipmentSet set) {
    if (!isValidSet(set))
        return 0;
    const int number = static_cast<int>(set);
    const int listed = static_cast<int>(LISTED_AVAILABLE_LEVELS.size());
    if (number <= listed)
        return LISTED_AVAILABLE_LEVELS[static_cast<size_t>(number - 1)];
    // HOCKEY, set 5, unlocks at 100 + (5 - 4) * 100 = 200, and JOKER, set 9, at 600.
    return LISTED_AVAILABLE_LEVELS.back() + (number - listed) * AVAILABLE_LEVEL_STEP;
}

int equipmentSetPrice(EquipmentSet set) {
    if (!isValidSet(set))
        return 0;
    // The first set has no set before it to measure from, so a fixed number of levels sets its
    // price.
    if (set == EquipmentSet::BEGINNER)
        return COINS_PRICE::FIRST_SET_LEVEL_MUL * COINS_PRICE::SET_PER_LEVEL;
    const auto previous = static_cast<EquipmentSet>(static_cast<int>(set) - 1);
    // Charges for the levels between the previous unlock and this one: CHEF counts 50 - 20 = 30
    // levels, DOCTOR 50 and each later set 100.
    return (equipmentSetAvailableLevel(set) - equipmentSetAvailableLevel(previous)) *
           COINS_PRICE::SET_PER_LEVEL;
}
