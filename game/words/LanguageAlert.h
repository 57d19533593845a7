#pragma once

#include <vector>

#include "engine/ui/TableView.h"
#include "game/app/BaseAlert.h"
#include "game/words/Language.h"

// The language picker of the settings menu: the six languages in a list, a tick
// on the chosen one; OK sets it for the part the alert was opened for, cancel
// changes nothing.
class LanguageAlert : public BaseAlert, public engine::TableViewDataSource, public engine::TableViewDelegate {
  public:
    static LanguageAlert* create();
    bool init() override;

    // Fills the alert for the part; call before showing it.
    void setLanguagePart(LanguagePart part);
    void okPressed() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, size_t idx) override;
    size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    int getSelectedRow() const { return selectedRow_; }
    engine::TableView* getTableView() const { return tableView_; }

  private:
    void setupUI();

    engine::TableView* tableView_ = nullptr;
    std::vector<Language> languages_;
    int selectedRow_ = -1;
    LanguagePart part_ = LanguagePart::game;
};
