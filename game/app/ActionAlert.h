#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/app/ActionType.h"
#include "game/app/LocalizationChanging.h"
#include "game/app/MoneyAlert.h"
#include "game/play/HintType.h"

// An entry with an icon and its text under it.
class ActionItem : public engine::MenuItemSprite, public LocalizationChanging {
  public:
    static ActionItem* create();
    bool init() override;

    void setAction(ActionType action, Callback pressed);
    // Shows the icon and text of the action; the press callback stays.
    void setAction(ActionType action);
    ActionType getAction() const { return action_; }
    void setupLocalization() override;
    void selected() override;
    void unselected() override;
    // The gift entry's icon pulses every 2.5 s.
    void addScaleAnimationIfNeeded();
    static float getHeight() { return 75; }
    engine::Label* getTitleLabel() const { return titleLabel_; }

  private:
    void zoom(float scale);

    ActionType action_ = ActionType::none;
    engine::Label* titleLabel_ = nullptr;  // a child
};

// A menu of actions under a title; every press is reported to actionCallback.
class ActionAlert : public MoneyAlert {
  public:
    static ActionAlert* create();
    bool init() override;
    void cleanup() override;
    void close() override;

    // Builds the alert; called once, before it is shown.
    void setupTitleAndItems(const std::string& title, const std::vector<ActionType>& actions,
                            engine::Node* topNode);
    // Entries showing `from` show `to` from now on and report it when pressed.
    void changeAction(ActionType from, ActionType to);
    // A sound or music entry flips its setting and shows the other state; false, doing nothing, for any
    // other entry.
    bool switchSoundSetting(ActionType action);
    // Rubies fly from the entry to the currency panel; presses are ignored and the alert cannot close
    // until they land, then the callback runs (also when the alert is taken away meanwhile).
    void showRubyFlyAnimation(ActionType action, int count, std::function<void()> callback);
    // Hint pictures fly from the entry to a world point; the callback runs when they land.
    void showHintFlyAnimation(ActionType action, HintType hint, engine::Vec2 target, int count,
                              std::function<void()> callback);
    void setupLocalization() override;

    std::function<void(ActionAlert* alert, ActionType action)> actionCallback;
    engine::Menu* getMenu() const { return menu_; }
    const std::vector<engine::RefPtr<engine::MenuItem>>& getMenuItems() const { return menuItems_; }

  private:
    engine::MenuItem* createMenuItem(ActionType action);
    void actionPressed(engine::Ref* sender);
    engine::Vec2 entryWorldPosition(ActionType action) const;
    void finishRubyFlight();

    std::vector<ActionType> actions_;
    engine::Menu* menu_ = nullptr;  // a child
    std::vector<engine::RefPtr<engine::MenuItem>> menuItems_;
    engine::Node* topNode_ = nullptr;
    std::function<void()> rubyFlightCallback_;
};
