#pragma once

#include <vector>

#include "engine/ui/TableView.h"
#include "game/app/MoneyAlert.h"
#include "game/progress/DailyQuestType.h"

class DailyQuestCell;

// The five daily quests in a scrolling list, each with its progress and a claim button while its reward
// waits. A claim pays and stores the rubies at once; the rubies flying to the panel only show it.
class DailyQuestAlert : public MoneyAlert,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
  public:
    static DailyQuestAlert* create();
    bool init() override;
    void setupLocalization() override;

    // Pays the cell's quest when it is completed and its reward not yet claimed; nothing otherwise.
    void claim(DailyQuestCell* cell);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, size_t idx) override;
    size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {}

    engine::TableView* getTableView() const { return tableView; }

  private:
    void setupUI();

    std::vector<DailyQuestType> questTypes;
    engine::TableView* tableView = nullptr;  // a child
};
