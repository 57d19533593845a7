#include "game/progress/SetBonus.h"

#include <algorithm>

namespace {

constexpr int GROUP_COUNT = 3;

}  // namespace

std::vector<SetBonusGroup> setBonusGroupAllValues() {
    return {SetBonusGroup::group0, SetBonusGroup::group1, SetBonusGroup::group2};
}

std::vector<SetBonusType> setBonusGroupBonuses(SetBonusGroup group) {
    switch (group) {
        case SetBonusGroup::group1:
            return {SetBonusType::LIVES_RECOVERY, SetBonusType::EXTRA_WORDS, SetBonusType::CONTINUE_LEVEL};
        case SetBonusGroup::group2:
            return {SetBonusType::COINS, SetBonusType::RUBIES_FIRST_TRY, SetBonusType::RUBIES_EVERY_LEVEL};
        default:
            return {SetBonusType::LETTER_HINTS, SetBonusType::WORD_HINTS, SetBonusType::REFRESH_HINTS};
    }
}

SetBonus::SetBonus(SetBonusType type_, int levelIndex)
    : type(type_), value(setBonusTypeValue(type_, levelIndex)) {}

std::string SetBonus::description() const {
    return setBonusTypeDescription(type, value);
}

std::vector<SetBonus> equipmentSetBonuses(EquipmentSet set) {
    const long long number = static_cast<int>(set);
    if (number <= 0)
        return {};
    const auto group = setBonusGroupAllValues()[static_cast<size_t>((number - 1) % GROUP_COUNT)];
    const std::vector<SetBonusType> kinds = setBonusGroupBonuses(group);
    std::vector<int> lastIndices;
    for (SetBonusType kind : kinds)
        lastIndices.push_back(std::max(0, static_cast<int>(setBonusTypeLevels(kind).size()) - 1));

    // Each step brings in the next kind or raises a dealt kind by one level; a kind already at its last
    // level passes the step on. Once every kind stands at its last level no step can count, so dealing
    // stops there whatever the set number.
    const long long steps = (number - 1) / GROUP_COUNT + 1;
    std::vector<int> levels;
    long long counted = 0;
    size_t attempt = 0;
    while (counted < steps) {
        const size_t j = attempt++ % kinds.size();
        if (j >= levels.size()) {
            levels.push_back(0);
            ++counted;
        } else if (levels[j] < lastIndices[j]) {
            ++levels[j];
            ++counted;
        } else if (levels.size() == kinds.size() &&
                   std::equal(levels.begin(), levels.end(), lastIndices.begin())) {
            break;
        }
    }

    std::vector<SetBonus> bonuses;
    for (size_t j = 0; j < levels.size(); ++j)
        bonuses.emplace_back(kinds[j], levels[j]);
    return bonuses;
}
