#pragma once

#include <string>
#include <vector>

#include "game/progress/EquipmentSet.h"
#include "game/progress/SetBonusType.h"

// The three groups the sets deal their bonus kinds from.
enum class SetBonusGroup {
    group0 = 0,
    group1 = 1,
    group2 = 2,
};

std::vector<SetBonusGroup> setBonusGroupAllValues();
// The group's kinds in dealing order; any value other than 1 or 2 answers like group 0.
std::vector<SetBonusType> setBonusGroupBonuses(SetBonusGroup group);

// One bonus of a worn set.
struct SetBonus {
    // The kind's value at the level index.
    SetBonus(SetBonusType type, int levelIndex);

    std::string description() const;

    SetBonusType type;
    float value;
};

// The set's bonuses in dealing order; empty for none and any number below 1.
std::vector<SetBonus> equipmentSetBonuses(EquipmentSet set);
