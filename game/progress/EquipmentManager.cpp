/*
 * Keeps the player's owned and worn items in memory and answers questions about the worn set and
 * its bonuses. Lists are filled from the save record after validation; buying updates both memory
 * and record, while wearing and taking off change only memory until saveEquippedItems is called.
 * Bonus questions first look for a complete worn set and then search that set's bonuses. The free
 * continue also relies on a time kept in the user defaults.
 */
#include "game/progress/EquipmentManager.h"

#include <algorithm>

#include "game/app/MoneyManager.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/SetBonus.h"

namespace {

// Returns the pointer by reference so that getInstance and resetInstance change the same variable.
// There is no lock, so creation and reset belong on one thread.
EquipmentManager*& instancePointer() {
    static EquipmentManager* instance = nullptr;
    return instance;
}

bool contains(const std::vector<EquipmentItem>& items, EquipmentItem item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<EquipmentItem> ofType(const std::vector<EquipmentItem>& items, EquipmentType type) {
    std::vector<EquipmentItem> found;
    for (EquipmentItem item : items) {
        if (equipmentItemEquipmentType(item) == type)
            found.push_back(item);
    }
    return found;
}

// The numbers that name items, each once, in their order; with `allowed`, only those it holds.
std::vector<EquipmentItem> checkedItems(const std::vector<int>& numbers,
                                        const std::vector<EquipmentItem>* allowed) {
    // For example, 7, 7, 99, 10 with only item 7 allowed gives just item 7: the repeat, the
    // unknown number and the item not allowed are dropped.
    std::vector<EquipmentItem> items;
    for (int number : numbers) {
        const auto item = static_cast<EquipmentItem>(number);
        if (!equipmentItemIsValid(number) || contains(items, item))
            continue;
        if (allowed && !contains(*allowed, item))
            continue;
        items.push_back(item);
    }
    return items;
}

}  // namespace

EquipmentManager* EquipmentManager::getInstance() {
    EquipmentManager*& instance = instancePointer();
    if (!instance) {
        instance = new EquipmentManager();
        UserInfoManager::getInstance()->setGameDataListener(GameDataListener::equipment, instance);
        // A manager first asked for after the start-up restore still sees the restored items.
        instance->refreshGameData();
    }
    return instance;
}

void EquipmentManager::resetInstance() {
    EquipmentManager*& instance = instancePointer();
    if (!instance)
        return;
    // Unregisters before deleting, so that the holder is not left with a pointer to a freed
    // manager. Pointers obtained earlier from getInstance become invalid here.
    UserInfoManager::getInstance()->setGameDataListener(GameDataListener::equipment, nullptr);
    delete instance;
    instance = nullptr;
}

EquipmentManager::EquipmentManager() {
    // Relies on the item numbers running without gaps from first to last.
    for (int number = static_cast<int>(equipmentItemFirst()); number <= static_cast<int>(equipmentItemLast());
         ++number)
        allItems_.push_back(static_cast<EquipmentItem>(number));
}

void EquipmentManager::refreshGameData() {
    GameData* gameData = UserInfoManager::getInstance()->gameData();
    // The owned items must be read first, because the worn ones are checked against them. Both
    // lists are replaced, so worn changes not yet written by saveEquippedItems are lost.
    ownItems_ = checkedItems(gameData->getOwnItems(), nullptr);
    equippedItems_ = checkedItems(gameData->getEquippedItems(), &ownItems_);
}

std::vector<EquipmentItem> EquipmentManager::getMyItemsOfType(EquipmentType type) const {
    return ofType(ownItems_, type);
}

std::vector<EquipmentItem> EquipmentManager::getAllItemsOfType(EquipmentType type) const {
    return ofType(allItems_, type);
}

std::vector<EquipmentItem> EquipmentManager::getEquippedItems() const {
    return equippedItems_;
}

EquipmentItem EquipmentManager::getEquippedItemOfType(EquipmentType type) const {
    // Answers the earliest worn item of the slot, since equip does not take off another item of
    // the same slot.
    for (EquipmentItem item : equippedItems_) {
        if (equipmentItemEquipmentType(item) == type)
            return item;
    }
    return EquipmentItem::none;
}

bool EquipmentManager::isOwned(EquipmentItem item) const {
    return contains(ownItems_, item);
}

bool EquipmentManager::buy(EquipmentItem item) {
    // Checked before spending, so that a refused item costs nothing.
    if (!equipmentItemIsValid(static_cast<int>(item)) || isOwned(item))
        return false;
    if (!MoneyManager::getInstance()->spend(MoneyType::coins, equipmentItemPrice(item)))
        return false;
    addOwnItem(item);
    return true;
}

void EquipmentManager::addOwnItem(EquipmentItem item) {
    if (!equipmentItemIsValid(static_cast<int>(item)) || isOwned(item))
        return;
    ownItems_.push_back(item);
    // The record is changed along with the list; otherwise the next refreshGameData would drop the
    // item again.
    UserInfoManager::getInstance()->gameData()->addOwnItem(static_cast<int>(item));
}

bool EquipmentManager::equip(EquipmentItem item) {
    if (contains(equippedItems_, item))
        return false;
    // Changes memory only. Neither ownership nor a free slot is checked here, so both are up to
    // the caller.
    equippedItems_.push_back(item);
    return true;
}

void EquipmentManager::takeOff(EquipmentItem item) {
    auto found = std::find(equippedItems_.begin(), equippedItems_.end(), item);
    if (found != equippedItems_.end())
        equippedItems_.erase(found);
}

void EquipmentManager::saveEquippedItems() {
    std::vector<int> numbers;
    for (EquipmentItem item : equippedItems_)
        numbers.push_back(static_cast<int>(item));
    UserInfoManager::getInstance()->gameData()->setEquippedItems(numbers);
}

EquipmentSet EquipmentManager::getEquippedSet() const {
    // One item per slot makes a whole set. This test also keeps front() below from being called on
    // an empty list.
    if (equippedItems_.size() != equipmentTypeAllValues().size())
        return EquipmentSet::none;
    const EquipmentSet set = equipmentSetForItem(equippedItems_.front());
    if (set == EquipmentSet::none)
        return EquipmentSet::none;
    // Repeats are kept out of the worn list, so six items of one set are all of its items. Items 7
    // to 12 give PIRATE; with 18 in place of 12 the answer is none.
    for (EquipmentItem item : equippedItems_) {
        if (equipmentSetForItem(item) != set)
            return EquipmentSet::none;
    }
    return set;
}

float EquipmentManager::getCurrentSetBonusValueOfType(SetBonusType type) const {
    const EquipmentSet set = getEquippedSet();
    if (set == EquipmentSet::none)
        return 0.0f;
    for (const SetBonus& bonus : equipmentSetBonuses(set)) {
        if (bonus.type == type)
            return bonus.value;
    }
    return 0.0f;
}

bool EquipmentManager::isContinueLevelReady() {
    // Zero stands for no whole set or no such bonus. Otherwise it is the wait, in the unit of the
    // system timestamp.
    const float wait = getCurrentSetBonusValueOfType(SetBonusType::CONTINUE_LEVEL);
    if (wait == 0.0f)
        return false;
    auto* defaults = UserDefaultsManager::getInstance();
    // With no use recorded, the default of 0.0 puts the last use far in the past, so the first
    // continue need not wait.
    const double lastUse = defaults->getDoubleValue(UserDefaultsItem::setBonusContinueLevelTime, 0.0);
    const double now = TimeUtils::getSystemTimestamp();
    // A last use in the future comes from a clock that was once ahead: the wait starts again now,
    // rather than lasting until the clock catches up.
    if (lastUse > now) {
        // This question can therefore write to the user defaults, not just read them.
        continueLevelSaveTime();
        return false;
    }
    // Strictly more than the wait must have passed; exactly the wait is not enough.
    return now - lastUse > wait;
}

void EquipmentManager::continueLevelSaveTime() {
    UserDefaultsManager::getInstance()->setDoubleValue(UserDefaultsItem::setBonusContinueLevelTime,
                                                       TimeUtils::getSystemTimestamp());
}

EquipmentItemShopState equipmentItemShopStateForItem(EquipmentItem item) {
    // Works from the current ownership, level and coins, so a state fetched before a purchase may
    // be out of date, for other items too.
    return equipmentItemShopStateFor(item, EquipmentManager::getInstance()->isOwned(item),
                                     UserInfoManager::getInstance()->gameData()->getLevel(),
                                     MoneyManager::getInstance()->getCount(MoneyType::coins));
}
