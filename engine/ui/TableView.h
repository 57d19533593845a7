#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

// A row of a table view; the table positions it and reuses it once it scrolls out of sight.
class TableViewCell : public Node {
  public:
    static TableViewCell* create();
    size_t getIdx() const { return idx_; }
    void setIdx(size_t idx) { idx_ = idx; }

  private:
    size_t idx_ = 0;
};

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A cell for the row: one from table->dequeueCell() when it gives one, else a new cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, size_t idx) = 0;
    virtual size_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    // A tap (never a drag) on a row.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

// A vertical list of equal rows from a data source. Only rows in sight have cells: rows scrolled away give
// their cells back for reuse through dequeueCell().
class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, Size viewSize);
    bool init() override;

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(TableViewDelegate* delegate);
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for the row count, size and every visible cell; scrolls to the first row.
    void reloadData();
    // A cell no row uses any more, or null.
    TableViewCell* dequeueCell();
    TableViewCell* cellAtIndex(size_t idx) const;
    // Rows that have a cell now.
    std::vector<size_t> visibleIndices() const;
    size_t numberOfCells() const { return layout_.count(); }

  protected:
    void onTap(Vec2 containerPoint) override;
    void onScrolled() override;

  private:
    void updateCells();
    Vec2 cellPosition(size_t idx) const;
    float topDistanceOfContainerPoint(float y) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    TableLayout layout_;
    Size cellSize_;
    std::map<size_t, RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> freed_;
    bool updating_ = false;
};

}  // namespace engine
