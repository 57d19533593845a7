#include <algorithm>
#include <cmath>

#include "game/app/UserInfoManager.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/EquipmentType.h"
#include "game/progress/SetBonusType.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

std::vector<int> numbers(const std::vector<EquipmentItem>& items) {
    std::vector<int> found;
    for (EquipmentItem item : items)
        found.push_back(static_cast<int>(item));
    return found;
}

}  // namespace

// Any owned and worn lists in a stored or cloud save record: the manager owns each real item once, wears
// only owned ones, names a worn set only when its six items are all worn, gives bonuses only for such a
// set, and the worn list it writes back reads back the same.
QM_FUZZ_TARGET(equipment_lists) {
    useScratchDataFolder();
    GameData* record = UserInfoManager::getInstance()->gameData();
    record->loadFromData(engine::Bytes(data, data + size));
    EquipmentManager* manager = EquipmentManager::getInstance();
    manager->refreshGameData();

    const std::vector<EquipmentItem> worn = manager->getEquippedItems();
    for (size_t i = 0; i < worn.size(); ++i) {
        fuzzRequire(equipmentItemIsValid(static_cast<int>(worn[i])), "worn items are real items");
        fuzzRequire(manager->isOwned(worn[i]), "worn items are owned");
        fuzzRequire(std::count(worn.begin(), worn.end(), worn[i]) == 1, "each item is worn once");
    }
    for (EquipmentType type : equipmentTypeAllValues()) {
        const std::vector<EquipmentItem> mine = manager->getMyItemsOfType(type);
        for (EquipmentItem item : mine) {
            fuzzRequire(equipmentItemEquipmentType(item) == type, "owned items are listed under their type");
            fuzzRequire(std::count(mine.begin(), mine.end(), item) == 1, "each item is owned once");
        }
    }
    const EquipmentSet set = manager->getEquippedSet();
    if (set != EquipmentSet::none) {
        for (EquipmentItem item : equipmentSetItems(set))
            fuzzRequire(std::count(worn.begin(), worn.end(), item) == 1, "a worn set has all its items worn");
    }
    for (SetBonusType type : setBonusTypeAllValues()) {
        const float value = manager->getCurrentSetBonusValueOfType(type);
        fuzzRequire(std::isfinite(value) && (set != EquipmentSet::none || value == 0.0f),
                    "bonuses come only from a worn set");
    }

    manager->saveEquippedItems();
    GameData reread;
    reread.loadFromData(record->getData());
    fuzzRequire(reread.getEquippedItems() == numbers(worn), "the worn list reads back the same");
}
