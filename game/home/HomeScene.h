#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Label.h"
#include "game/app/BaseScene.h"
#include "game/app/TextureName.h"
#include "game/home/ExercisesReward.h"
#include "game/home/HomeLinks.h"
#include "game/home/HomeTipAnchorProtocol.h"
#include "game/words/Language.h"
#include "game/words/services/AdManagerListener.h"

class ActionAlert;
class BaseButton;
class CharacterNode;
class HomeBackgroundNode;
class LivesNode;
class MoneyNode;
class MovableButton;

// The hub between levels: the landscape, the title, the talking character, the ruby, coins and lives
// panels and seven buttons. The level, the wardrobe and the rules are pushed from it and pop back to it.
// Every arrival refreshes the play button's level, the gift-video button and the quest badge, and brings
// up at most one of the first-run tips, the daily bonus and the rate prompt, in that order. Every 5 s the
// character takes an idle turn unless something was touched since the last one or an alert or tip is up.
class HomeScene : public BaseScene, public AdManagerListener, public HomeTipAnchorProtocol {
  public:
    static HomeScene* create();
    ~HomeScene() override;
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void setupLocalization() override;
    void refreshGameData() override;
    void animate(bool in, std::function<void()> callback) override;
    // An ad network has a video ready: the gift-video button pops in when a gift is due.
    void adReceived() override;

    // With a life: reports the languages and pushes a level; without one the lives panel and the
    // character show that nothing can be played.
    void play();
    void showIdleActionIfNeeded();
    void refreshAdButton();
    void refreshDailyQuestButton();
    // Slide a currency panel in or out while an alert with its own panel is up.
    void moveRubyNode(bool show);
    void moveCoinsNode(bool show);
    // The exercises' rubies: paid and stored at once, then flown to the ruby panel.
    void addRubiesForExercises();
    // Where a home tip points: the shown place of its button, so that it is right while buttons slide in.
    engine::Vec2 getWorldPosForTip(HomeTipType type) override;

    // Menus and offers (HomeSceneMenus.cpp, HomeSceneOffers.cpp).
    // At 0 lives only: lives for a video or for rubies.
    void showAddLivesAlert();
    void showSettingsAlert();
    void showLanguageChangeAlert(ActionAlert* menu, LanguagePart part);
    // Leaves out the links the game was built without, and is not offered when none is left.
    void showFeedbackAlert();
    void sendFeedback();
    void rateApp(bool byAskAlert);
    void showWatchGiftAdAlert();
    void showDailyQuestAlert();

    // Arrival prompts (HomeScenePrompts.cpp); each does nothing while an alert or a tip is up.
    void showTipsIfNeeded();
    void showDailyBonusAlertIfNeeded();
    void showRateAlertIfNeeded();

    BaseButton* getPlayButton() const { return playButton; }
    BaseButton* getGiftAdButton() const { return giftAdButton; }
    MovableButton* getRulesButton() const { return rulesButton; }
    MovableButton* getInventoryButton() const { return inventoryButton; }
    MovableButton* getFeedbackButton() const { return feedbackButton; }
    MovableButton* getDailyQuestButton() const { return dailyQuestButton; }
    MovableButton* getSettingsButton() const { return settingsButton; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    HomeBackgroundNode* getBackgroundNode() const { return backgroundNode; }
    CharacterNode* getCharacter() const { return characterNode; }
    MoneyNode* getRubyNode() const { return rubyNode; }
    MoneyNode* getCoinsNode() const { return coinsNode; }
    LivesNode* getLivesNode() const { return livesNode; }

    // Makes the level scene that play pushes; null pushes nothing.
    static std::function<BaseScene*()>& levelSceneMaker();
    // The outward addresses the menus offer; those the game was built with unless replaced.
    static HomeLinkAddresses& linkAddresses();

  private:
    void setupUI();
    void setupButtons(engine::Size size);
    void setupCharacter(engine::Size size);
    void setupMoneyNodes(engine::Size size);
    void setupLivesNode(engine::Size size);
    // A control's action: nothing while the scene is disabled, else it counts as a touch and runs.
    std::function<void()> controlAction(std::function<void()> action);
    void addButton(BaseButton* button, std::function<void()> action);
    MovableButton* addMovableButton(TextureName texture, engine::Vec2 shown, engine::Vec2 hidden,
                                    std::function<void()> action);
    void onExercisesLevel(int level);
    void refreshLevel();
    void moveMoneyNode(MoneyNode* panel, bool show);
    // Whether the alert still stands on this scene's modal layer.
    bool isShownHere(const BaseAlert* alert) const;
    void payGiftAd(const engine::RefPtr<ActionAlert>& offer);
    // Due again some levels later; its button hides, taking no tap from now on.
    void spendGiftAd();
    // At a video's answer and when its offer closes: the video may have completed a daily quest, whose badge
    // follows at once and whose tip comes as soon as nothing is up.
    void showDailyQuestProgress();

    MoneyNode* rubyNode = nullptr;  // children
    MoneyNode* coinsNode = nullptr;
    LivesNode* livesNode = nullptr;
    BaseButton* playButton = nullptr;
    BaseButton* giftAdButton = nullptr;
    MovableButton* rulesButton = nullptr;
    MovableButton* inventoryButton = nullptr;
    MovableButton* feedbackButton = nullptr;
    MovableButton* dailyQuestButton = nullptr;
    MovableButton* settingsButton = nullptr;
    engine::Label* titleLabel = nullptr;
    HomeBackgroundNode* backgroundNode = nullptr;
    CharacterNode* characterNode = nullptr;
    bool touched = false;
    Language settingsGameLanguage = Language::en;
    Language pickerAppLanguage = Language::en;
    std::optional<ExercisesReward> exercisesReward;
};
