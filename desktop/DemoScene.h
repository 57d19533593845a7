/*
 * Declares a scene that serves as data source and delegate of its own table, so one object both
 * supplies the rows and receives their touches. The private add methods are steps of init() and
 * build on the scene's size.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"

namespace quillmoor {

class DemoScene : public engine::Scene, public engine::TableViewDataSource, public engine::TableViewDelegate {
  public:
    static DemoScene* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, size_t idx) override;
    size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  private:
    void addTitle();
    void addPictures();
    void addClipping();
    void addControls();
    void addTable();
    engine::Label* makeLabel(const std::string& text, float size);

    // Null until addControls() has run, and written to by the button and the table rows.
    engine::Label* status_ = nullptr;
    int clicks_ = 0;
};

}  // namespace quillmoor
