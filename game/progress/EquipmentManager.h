#pragma once

#include <vector>

#include "game/app/GameDataProtocol.h"
#include "game/progress/EquipmentItem.h"
#include "game/progress/EquipmentItemShopState.h"
#include "game/progress/EquipmentSet.h"
#include "game/progress/SetBonusType.h"

// The player's owned and worn equipment at run time, mirrored from the save record, and the questions
// the game asks about the worn set.
class EquipmentManager final : public GameDataProtocol {
  public:
    // The first call also registers the manager with the save record's holder and reads the live record.
    static EquipmentManager* getInstance();
    // Drops the manager and unregisters it; the next use starts empty again.
    static void resetInstance();

    // Copies the owned and worn items from the live save record. Numbers that name no item and repeats
    // are dropped, and an item that is not owned is not worn.
    void refreshGameData() override;

    std::vector<EquipmentItem> getMyItemsOfType(EquipmentType type) const;
    std::vector<EquipmentItem> getAllItemsOfType(EquipmentType type) const;
    std::vector<EquipmentItem> getEquippedItems() const;
    // none when nothing of the slot is worn.
    EquipmentItem getEquippedItemOfType(EquipmentType type) const;
    bool isOwned(EquipmentItem item) const;

    // Spends the item's price in coins and, when that succeeds, owns it (the record is not stored yet).
    // An item already owned, or a number that names no item, costs nothing and changes nothing. Answers
    // whether the coins were spent.
    bool buy(EquipmentItem item);
    // Owns the item without paying (a number that names no item, or an item owned already, is ignored).
    void addOwnItem(EquipmentItem item);
    // Wears the item last; an item already worn is refused (answers false).
    bool equip(EquipmentItem item);
    // Takes off the first worn entry of the item, if any.
    void takeOff(EquipmentItem item);
    // Writes the worn list into the save record (not stored yet).
    void saveEquippedItems();

    // The set of which all six items are worn, else none.
    EquipmentSet getEquippedSet() const;
    // The worn set's value of that bonus; 0 without a whole set or without that bonus.
    float getCurrentSetBonusValueOfType(SetBonusType type) const;
    // Whether the worn set's free continue has waited long enough since its last use.
    bool isContinueLevelReady();
    // The free continue was used now.
    void continueLevelSaveTime();

  private:
    EquipmentManager();
    ~EquipmentManager() = default;

    std::vector<EquipmentItem> equippedItems_;
    std::vector<EquipmentItem> ownItems_;
    std::vector<EquipmentItem> allItems_;
};
