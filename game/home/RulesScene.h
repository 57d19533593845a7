#pragma once

#include <vector>

#include "engine/ui/Menu.h"
#include "game/app/BaseButton.h"
#include "game/app/BaseScene.h"
#include "game/home/RuleItem.h"

class HomeBackgroundNode;

// The rules screen: the home landscape with one scroll per rule topic; a scroll opens its topic's text,
// the back button returns to the screen that pushed this one.
class RulesScene : public BaseScene {
  public:
    static RulesScene* create();
    bool init() override;
    void setup() override;
    void setupLocalization() override {}
    void refreshGameData() override {}

    void rulePressed(engine::Ref* item);

    HomeBackgroundNode* getBackground() const { return background; }
    MovableButton* getBackButton() const { return backButton; }
    engine::Menu* getMenu() const { return menu; }

  private:
    void setupBackground();
    void setupBackButton();
    void createMenu();

    HomeBackgroundNode* background = nullptr;  // children
    MovableButton* backButton = nullptr;
    engine::Menu* menu = nullptr;
    std::vector<RuleItem> items;
};
