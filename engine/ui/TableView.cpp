/*
 * Shows a long list with cells only for the rows in sight. reloadData rebuilds the layout from the
 * data source and scrolls to the first row; later changes of offset reach updateCells through
 * onScrolled. That method moves cells from used_, keyed by row, to freed_ and asks the data source
 * for the missing ones, which it can build from dequeueCell. Container y runs upwards while the
 * layout measures from the first row, so positions are converted between the two.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createInitialized<TableViewCell>();
}

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    TableView* table = createInitialized<TableView>();
    if (!table)
        return nullptr;
    table->dataSource_ = dataSource;
    table->setViewSize(viewSize);
    table->reloadData();
    return table;
}

bool TableView::init() {
    return ScrollView::init();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    // The base keeps its own pointer for scroll events; tableDelegate_ serves the row taps.
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (fillOrder_ == order)
        return;
    fillOrder_ = order;
    reloadData();
}

void TableView::reloadData() {
    for (auto& [idx, cell] : used_) {
        cell->removeFromParent(true);
        // Old cells go to freed_ before the data source is asked again, so the reload can reuse
        // them.
        freed_.push_back(cell);
    }
    used_.clear();
    const size_t count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    cellSize_ = dataSource_ && count > 0 ? dataSource_->cellSizeForTable(this) : Size();
    layout_.reset(std::vector<float>(count, cellSize_.height));
    const Size view = getViewSize();
    // The container is at least as high as the view, so a short top-down list starts at the top:
    // two rows of 40 in a view of 300 put row 0 at y 260.
    getContainer()->setContentSize(
        Size(std::max(view.width, cellSize_.width), std::max(view.height, layout_.totalHeight())));
    // The first row in sight: the container's top (top-down) or bottom (bottom-up) at the view's edge.
    setContentOffset(fillOrder_ == VerticalFillOrder::TopDown ? minContainerOffset() : maxContainerOffset());
    // Needed because setContentOffset reports nothing when the offset was already right.
    updateCells();
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty())
        return nullptr;
    RefPtr<TableViewCell> cell = std::move(freed_.back());
    freed_.pop_back();
    // The table's reference goes; the caller hands the cell back through tableCellAtIndex.
    cell->retain();
    // The pending release balances the retain, so the cell outlives the local reference without
    // the caller owning it.
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(size_t idx) const {
    auto found = used_.find(idx);
    return found == used_.end() ? nullptr : found->second.get();
}

std::vector<size_t> TableView::visibleIndices() const {
    std::vector<size_t> out;
    for (const auto& [idx, cell] : used_)
        out.push_back(idx);
    return out;
}

// Container y (points from its bottom) to a distance from the first row's edge.
float TableView::topDistanceOfContainerPoint(float y) const {
    const float height = getContainer()->getContentSize().height;
    return fillOrder_ == VerticalFillOrder::TopDown ? height - y : y;
}

Vec2 TableView::cellPosition(size_t idx) const {
    const float height = getContainer()->getContentSize().height;
    const float top = layout_.cellTop(idx);
    // Cells are placed by their lower left corner, so top-down order also subtracts the cell's own
    // height.
    const float y = fillOrder_ == VerticalFillOrder::TopDown ? height - top - layout_.cellHeight(idx) : top;
    return {0, y};
}

void TableView::onScrolled() {
    updateCells();
}

void TableView::updateCells() {
    // updating_ drops nested calls: a data source that scrolls the table while making a cell would
    // otherwise change used_ during the loops.
    if (updating_ || !dataSource_)
        return;
    updating_ = true;
    // The view's vertical extent in the container's space, as distances from the first row's edge.
    const float viewBottom = -getContentOffset().y;
    const float viewTop = viewBottom + getViewSize().height;
    const float a = topDistanceOfContainerPoint(viewTop);
    const float b = topDistanceOfContainerPoint(viewBottom);
    // For a container of 1000, a view of 300 and offset -700, top-down gives distances 0 and 300
    // but bottom-up 1000 and 700, hence min and abs.
    auto [first, end] = layout_.visibleRange(std::min(a, b), std::abs(b - a));
    for (auto it = used_.begin(); it != used_.end();) {
        if (it->first < first || it->first >= end) {
            it->second->removeFromParent(true);
            // Cells leaving sight are freed before new rows are requested, so they can be reused
            // in the same pass.
            freed_.push_back(std::move(it->second));
            it = used_.erase(it);
        } else {
            ++it;
        }
    }
    for (size_t idx = first; idx < end; ++idx) {
        if (used_.count(idx))
            continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
        // A row without a cell stays empty and is asked for again at the next update.
        if (!cell)
            continue;
        cell->setIdx(idx);
        cell->setAnchorPoint({0, 0});
        cell->setPosition(cellPosition(idx));
        if (cell->getParent() != getContainer()) {
            cell->removeFromParent(false);
            getContainer()->addChild(cell);
        }
        used_[idx] = cell;
    }
    updating_ = false;
}

void TableView::onTap(Vec2 containerPoint) {
    if (!tableDelegate_)
        return;
    // A tap beyond the last row finds no index and is ignored.
    auto idx = layout_.indexAt(topDistanceOfContainerPoint(containerPoint.y));
    if (!idx)
        return;
    if (TableViewCell* cell = cellAtIndex(*idx)) {
        RefPtr<TableView> keep(this);  // the delegate may close whatever holds the table
        tableDelegate_->tableCellTouched(this, cell);
    }
}

}  // namespace engine
