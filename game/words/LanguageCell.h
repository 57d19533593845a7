#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"
#include "game/app/BaseNode.h"
#include "game/words/Language.h"

// One row of the language picker: a panel, the language's own name and a tick on the chosen row.
class LanguageCell : public engine::TableViewCell {
  public:
    static LanguageCell* create();
    bool init() override;

    static engine::Size cellSize() { return {260, 45}; }

    void setLanguage(Language language);
    Language getLanguage() const { return language_; }
    void setSelected(bool selected);
    bool isSelected() const;
    // Bounces the tick, whether it shows or not.
    void animateTouch();

    engine::Sprite* getCheckMark() const { return checkMark_; }
    engine::Label* getLabel() const { return label_; }

  private:
    void setup();

    BaseNode* content_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* checkMark_ = nullptr;
    engine::Label* label_ = nullptr;
    Language language_ = Language::ru;
};
