#pragma once

#include "engine/scene/Label.h"
#include "game/app/BaseNode.h"

// The ruby badge of the level-completed alert: invisible until it pops up with the rubies won.
class AddRubyNode : public BaseNode {
  public:
    static AddRubyNode* create();
    bool init() override;
    // "+count" after the delay, with a pop to full size.
    void showRubyCount(int count, float delay);
    engine::Label* getCountLabel() const { return countLabel; }

  private:
    void setupUI();

    engine::Label* countLabel = nullptr;  // child
};
