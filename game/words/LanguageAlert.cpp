/*
 * Lists the languages in a table and holds the choice as a row index until OK is pressed. setupUI
 * builds the table once; setLanguagePart then fills languages_ and selectedRow_ and reloads it,
 * and the data-source methods serve the rows from those two. A touch moves the tick and
 * selectedRow_, and okPressed hands the result to LanguageManager.
 */
#include "game/words/LanguageAlert.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/words/LanguageCell.h"
#include "game/words/LanguageManager.h"

namespace {
constexpr float kAlertHeight = 400;
constexpr float kTableHeight = 340;
}  // namespace

LanguageAlert* LanguageAlert::create() {
    return engine::createInitialized<LanguageAlert>();
}

bool LanguageAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void LanguageAlert::setupUI() {
    backgroundColor = AlertBackgroundColor::language;
    setContentSize({SIZE::ALERT_WIDTH, kAlertHeight});
    showOkButton(false);
    showCancelButton();

    const engine::Size row = LanguageCell::cellSize();
    tableView_ = engine::TableView::create(this, {row.width, kTableHeight});
    tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView_->setDelegate(this);
    tableView_->setBounceable(false);
    tableView_->setPosition({(SIZE::ALERT_WIDTH - row.width) / 2, 10});
    addChild(tableView_);
}

void LanguageAlert::setLanguagePart(LanguagePart part) {
    part_ = part;
    setTitle(languagePartName(part));
    languages_ = languageAllValues(part);
    // Stays -1 when the current language is not in the list; then no row is ticked and OK sets
    // nothing.
    selectedRow_ = -1;
    const Language current = LanguageManager::getInstance()->getLanguage(part);
    for (size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == current)
            selectedRow_ = static_cast<int>(i);
    }
    // Comes last because the cells are filled from languages_ and selectedRow_.
    tableView_->reloadData();
}

void LanguageAlert::okPressed() {
    // A second press on an answered alert must not set, store and report the language again.
    if (isAnswered())
        return;
    BaseAlert::okPressed();
    if (selectedRow_ >= 0 && selectedRow_ < static_cast<int>(languages_.size()))
        LanguageManager::getInstance()->setLanguage(languages_[selectedRow_], part_);
}

engine::Size LanguageAlert::cellSizeForTable(engine::TableView*) {
    return LanguageCell::cellSize();
}

engine::TableViewCell* LanguageAlert::tableCellAtIndex(engine::TableView* table, size_t idx) {
    auto* cell = dynamic_cast<LanguageCell*>(table->dequeueCell());
    if (!cell)
        cell = LanguageCell::create();
    if (idx < languages_.size())
        cell->setLanguage(languages_[idx]);
    // Set for unselected rows too, since a reused cell still carries the tick of its former row.
    cell->setSelected(static_cast<int>(idx) == selectedRow_);
    return cell;
}

size_t LanguageAlert::numberOfCellsInTableView(engine::TableView*) {
    return languages_.size();
}

void LanguageAlert::tableCellTouched(engine::TableView* table, engine::TableViewCell* touched) {
    auto* cell = dynamic_cast<LanguageCell*>(touched);
    if (!cell)
        return;
    SoundManager::getInstance()->playSound(SoundType::actionItemTouch);
    cell->animateTouch();
    const int row = static_cast<int>(cell->getIdx());
    if (row == selectedRow_)
        return;
    // If the table has no cell for the old row, nothing needs unticking: tableCellAtIndex takes
    // the tick from selectedRow_ when it next fills that row.
    if (selectedRow_ >= 0) {
        if (auto* previous =
                dynamic_cast<LanguageCell*>(table->cellAtIndex(static_cast<size_t>(selectedRow_))))
            previous->setSelected(false);
    }
    cell->setSelected(true);
    selectedRow_ = row;
}
