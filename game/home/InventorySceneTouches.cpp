/*
 * Turns taps on the wardrobe into selections and changes of clothes. touchHandled finds the node
 * under the point and passes it to the tab, grid and slot handlers, where a second tap on a
 * selected cell calls putOn or takeOff. Those two bring the slot, the equipment manager, the
 * character and the save record into step. The grid is derived anew from the manager and the
 * selected tab, so a cell's item can change while a pointer to that cell is still held.
 */
#include <algorithm>

#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/BookmarkNode.h"
#include "game/home/CharacterNode.h"
#include "game/home/InventoryCellNode.h"
#include "game/home/InventoryScene.h"
#include "game/home/SetTipNode.h"
#include "game/progress/EquipmentManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

bool hits(const engine::Node* node, engine::Vec2 point) {
    return nodeCentredContentRect(node).containsPoint(point);
}

}  // namespace

// Cells are stored row by row, so row 1, column 2 is index COL_COUNT + 2. The column needs its own
// bound, as column COL_COUNT of row 0 would otherwise give the first cell of row 1. The size check
// gives null while the grid is not built.
InventoryCellNode* InventoryScene::getInventoryCell(int row, int column) const {
    if (row < 0 || row >= INVENTORY::ROW_COUNT || column < 0 || column >= INVENTORY::COL_COUNT)
        return nullptr;
    const size_t index = static_cast<size_t>(row * INVENTORY::COL_COUNT + column);
    return index < inventoryCells_.size() ? inventoryCells_[index] : nullptr;
}

EquippedCellNode* InventoryScene::equippedCellOfType(EquipmentType type) const {
    for (EquippedCellNode* cell : equippedCells_) {
        if (cell->getType() == type)
            return cell;
    }
    return nullptr;
}

// Switches only when exactly one tab has the type; with none or several the current tab stays.
void InventoryScene::selectBookmark(EquipmentType type) {
    InventoryBookmarkNode* found = nullptr;
    int matches = 0;
    for (InventoryBookmarkNode* bookmark : bookmarks_) {
        if (bookmark->getType() == type) {
            found = bookmark;
            ++matches;
        }
    }
    if (matches == 1)
        selectBookmark(found);
}

void InventoryScene::selectBookmark(InventoryBookmarkNode* bookmark) {
    if (!bookmark || bookmark == selectedBookmark_)
        return;
    SoundManager::getInstance()->playSound(SoundType::inventoryBookmarkTouch);
    if (selectedBookmark_)
        selectedBookmark_->setSelected(false);
    // showCurrentInventoryType reads selectedBookmark_, so the new tab has to be stored before the
    // grid is filled.
    selectedBookmark_ = bookmark;
    bookmark->setSelected(true);
    showCurrentInventoryType();
    // The selection belongs to a cell, not to an item, so it is dropped once the cells show
    // another tab.
    deselectInventoryCell();
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::inventorySelectedBookmarkIndex,
                                                    bookmark->getTag());
}

void InventoryScene::showCurrentInventoryType() {
    if (!selectedBookmark_)
        return;
    EquipmentManager* equipment = EquipmentManager::getInstance();
    const EquipmentType type = selectedBookmark_->getType();
    std::vector<EquipmentItem> items = equipment->getMyItemsOfType(type);
    // Sorting comes before the worn item is blanked, so the others keep their places. With sorted
    // items A, B, C and B worn, the cells show A, empty, C, and the cells after them are empty.
    std::sort(items.begin(), items.end());
    // The worn item leaves an empty cell where it would stand.
    const EquipmentItem worn = equipment->getEquippedItemOfType(type);
    if (worn != EquipmentItem::none)
        std::replace(items.begin(), items.end(), worn, EquipmentItem::none);
    for (size_t i = 0; i < inventoryCells_.size(); ++i)
        inventoryCells_[i]->setItem(i < items.size() ? items[i] : EquipmentItem::none);
}

BaseNode* InventoryScene::findTouchedNode(engine::Vec2 point) const {
    // Grid cells and tabs are tested in the holder's space, the slots in the scene's. The first
    // hit wins, so where they overlap the grid goes before the tabs and both before the slots.
    const engine::Vec2 inHolder = inventoryHolder_->convertToNodeSpace(point);
    for (InventoryCellNode* cell : inventoryCells_) {
        if (hits(cell, inHolder))
            return cell;
    }
    for (InventoryBookmarkNode* bookmark : bookmarks_) {
        if (hits(bookmark, inHolder))
            return bookmark;
    }
    const engine::Vec2 inScene = convertToNodeSpace(point);
    for (EquippedCellNode* cell : equippedCells_) {
        if (hits(cell, inScene))
            return cell;
    }
    return nullptr;
}

void InventoryScene::touchHandled(engine::Vec2 point) {
    BaseNode* touched = findTouchedNode(point);
    if (auto* bookmark = dynamic_cast<InventoryBookmarkNode*>(touched))
        selectBookmark(bookmark);
    // Both handlers run on every touch, with null when the node is of another kind, and null
    // clears their selection. A tap on a slot thus drops the grid selection, and a tap on nothing
    // drops both.
    touchInventoryCell(dynamic_cast<InventoryCellNode*>(touched));
    touchEquippedCell(dynamic_cast<EquippedCellNode*>(touched));
}

void InventoryScene::touchInventoryCell(InventoryCellNode* cell) {
    if (!cell || cell->getItem() == EquipmentItem::none) {
        deselectInventoryCell();
        return;
    }
    if (cell == selectedInventoryCell_) {
        putOn(cell);
        return;
    }
    deselectInventoryCell();
    selectedInventoryCell_ = cell;
    cell->setSelected(true);
    showInventoryItemInfoFor(cell);
}

void InventoryScene::touchEquippedCell(EquippedCellNode* cell) {
    if (!cell || cell->getItem() == EquipmentItem::none) {
        deselectEquippedCell();
        return;
    }
    if (cell == selectedEquippedCell_) {
        takeOff(cell);
        return;
    }
    deselectEquippedCell();
    selectedEquippedCell_ = cell;
    cell->setSelected(true);
}

void InventoryScene::deselectInventoryCell() {
    if (selectedInventoryCell_)
        selectedInventoryCell_->setSelected(false);
    selectedInventoryCell_ = nullptr;
}

void InventoryScene::deselectEquippedCell() {
    if (selectedEquippedCell_)
        selectedEquippedCell_->setSelected(false);
    selectedEquippedCell_ = nullptr;
}

void InventoryScene::showInventoryItemInfoFor(InventoryCellNode* cell) {
    if (!cell || cell->getItem() == EquipmentItem::none)
        return;
    const EquipmentItem item = cell->getItem();
    SetTipNode* tip = SetTipNode::create();
    // The tip's own touch also reaches this scene and clears the selection, so the button wears the
    // tip's item by its cell rather than by whatever is selected when it fires.
    tip->setItem(
        item,
        [this, cell, item](BaseTipNode* shown) {
            // The cell may have been refilled since the tip opened, by a tab change or by a second
            // tap that wore the item; then the button just closes the tip.
            if (cell->getItem() == item)
                putOn(cell);
            shown->close();
        },
        true);
    // The cell's position is in its parent's space, so the parent converts it. The tip's height is
    // read below, which is why setItem has to fill the tip first.
    const engine::Vec2 centre = cell->getParent()->convertToWorldSpace(cell->getPosition());
    showTipNode(tip, {centre.x, centre.y + 0.6f * GAME::OBJECT_SIZE + tip->getContentSize().height / 2}, {},
                nullptr);
}

void InventoryScene::putOn(InventoryCellNode* cell) {
    if (!cell || cell->getItem() == EquipmentItem::none)
        return;
    const EquipmentItem item = cell->getItem();
    EquippedCellNode* slot = equippedCellOfType(equipmentItemEquipmentType(item));
    if (!slot)
        return;
    SoundManager::getInstance()->playSound(SoundType::equipmentDress);
    EquipmentManager* equipment = EquipmentManager::getInstance();
    // Read before the slot is overwritten, as the old item still has to be taken off below.
    const EquipmentItem previous = slot->getItem();
    slot->setItem(item);
    equipment->equip(item);
    character_->useEquipmentItem(item);
    if (cell == selectedInventoryCell_)
        deselectInventoryCell();
    // Without the second test, wearing the item the slot already shows would take it off again
    // right after equip.
    if (previous != EquipmentItem::none && previous != item)
        equipment->takeOff(previous);
    storeEquippedItems();
    showCurrentInventoryType();
    checkSetEquipped(false);
}

void InventoryScene::takeOff(EquippedCellNode* cell) {
    if (!cell || cell->getItem() == EquipmentItem::none)
        return;
    SoundManager::getInstance()->playSound(SoundType::equipmentDress);
    // Kept in a local because the cell is emptied before the character is told which item came
    // off.
    const EquipmentItem item = cell->getItem();
    EquipmentManager::getInstance()->takeOff(item);
    storeEquippedItems();
    cell->setItem(EquipmentItem::none);
    // The grid changes only if it shows this slot's type; other tabs are filled when they are
    // selected.
    if (selectedBookmark_ && selectedBookmark_->getType() == cell->getType())
        showCurrentInventoryType();
    if (cell == selectedEquippedCell_)
        deselectEquippedCell();
    character_->takeOffEquipmentTypeForItem(item, false);
    checkSetEquipped(false);
}

// silent still updates the slots and the glow but skips the sound and the analytics event.
void InventoryScene::checkSetEquipped(bool silent) {
    const EquipmentSet set = EquipmentManager::getInstance()->getEquippedSet();
    const bool whole = set != EquipmentSet::none;
    for (EquippedCellNode* cell : equippedCells_)
        cell->showSetEquipped(whole);
    setGlow_->setVisible(whole);
    if (!whole || silent)
        return;
    SoundManager::getInstance()->playSound(SoundType::inventorySetEquipped);
    AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "equipped", std::to_string(static_cast<int>(set)),
                               0);
}
