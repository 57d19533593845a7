#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"

// A task's entry in the level's task bar: the task's icon, the number of units left under it (a done sign
// once nothing is left) and a flash behind the icon whenever the number drops.
class TaskInfoNode : public BaseNode {
  public:
    static TaskInfoNode* create();
    bool init() override;
    void setup();

    // Replaces the icon; null leaves the widget without one.
    void setInfoNode(engine::Node* icon);
    // The first count and a rise show at once, a rise dropping the drops still waiting; a drop shows with a
    // flash, after the flights when delayDecrease is set. Counts compare with the last one asked for.
    void setLeftCount(int n);
    void setLeftCountQuiet(int n);
    void showCount(int n);
    // Where the icon stands inside the widget, (0, 0) without one: the target of the flights.
    engine::Vec2 getInfoNodePos() const;
    void animateProgress();
    void animateDoneSprite();
    void setupVisibility();

    bool delayDecrease = false;
    int leftCount = 0;
    engine::Node* infoNode = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Sprite* doneSprite = nullptr;
    engine::Sprite* flashSprite = nullptr;

  private:
    // The last count asked for, which waiting drops will reach; none before the first.
    std::optional<int> pendingCount;
};
