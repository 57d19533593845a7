/*
 * Builds the home screen's nodes and places them for the visible size and the safe area. The order
 * of creation matters: the background exists before the character, which tells it what grass to
 * hide, and several positions are derived from controls placed earlier. Sliding buttons and panels
 * get a shown and a hidden position and start at the hidden one. Taps on the buttons and on the
 * coins and lives panels pass through controlAction, which ties them to the scene's enabled state
 * and to the idle timer's touched flag.
 */
#include "engine/actions/TransformActions.h"
#include "engine/core/Director.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/MoneyNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/home/HomeBackgroundNode.h"
#include "game/home/HomeScene.h"
#include "game/home/InventoryScene.h"
#include "game/home/RulesScene.h"
#include "game/progress/ExercisesManager.h"
#include "game/progress/LivesNode.h"

namespace {
// Drawing order among the scene's children: the character at the back of these three, then the
// buttons, then the panels over both.
constexpr int kButtonZOrder = 9000;
constexpr int kPanelZOrder = 9500;
constexpr int kCharacterZOrder = 1000;
constexpr float kPlayButtonY = 0.09f;
constexpr float kPlayTitleSize = 14;
// In the play button's picture, from its left edge at the title's height: the play mark's tip and the inner
// edge of the rim's round end.
constexpr float kPlayMarkTip = 23;
constexpr float kPlayRimStart = 64;
constexpr float kPlayTitleMargin = 3;
}  // namespace

void HomeScene::setupUI() {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    setContentSize(size);
    backgroundNode = HomeBackgroundNode::create();
    addChild(backgroundNode, kBackgroundZOrder);

    titleLabel = lableCreateHomeTitleLabel();
    titleLabel->setPosition(size.width * POS::HOME_TITLE.x, size.height * POS::HOME_TITLE.y);
    addChild(titleLabel, 0);

    setupButtons(size);
    setupCharacter(size);
    setupMoneyNodes(size);
    setupLivesNode(size);
}

// The enabled state is checked at the moment of the tap, not when the control is set up, so one
// wrapper serves for the scene's whole life. The returned function holds the scene's pointer and
// must not outlive it.
std::function<void()> HomeScene::controlAction(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (!isEnabled())
            return;
        // Marked before the action runs, so the touch counts whatever the action does, even when
        // play only shrugs for want of a life.
        touched = true;
        action();
    };
}

void HomeScene::addButton(BaseButton* button, std::function<void()> action) {
    button->addClickEventListener([click = controlAction(std::move(action))](engine::Ref*) { click(); });
    addChild(button, kButtonZOrder);
}

// Both positions are in the scene's coordinates. The button waits at the hidden one, while
// getWorldPosForTip reads the shown one, so a tip points to the right place before the button has
// arrived.
MovableButton* HomeScene::addMovableButton(TextureName texture, engine::Vec2 shown, engine::Vec2 hidden,
                                           std::function<void()> action) {
    MovableButton* button = NodeFactory::getInstance()->createMovableButton(texture);
    button->shownPosition = shown;
    button->hiddenPosition = hidden;
    button->setPosition(hidden);
    addButton(button, std::move(action));
    return button;
}

// The left column stacks on the settings button's safe-area shift; only the settings and rules buttons
// take the shift themselves.
void HomeScene::setupButtons(engine::Size size) {
    const float s = GAME::OBJECT_SIZE;
    const float b = POS::BORDER_OFFSET;
    NodeFactory* factory = NodeFactory::getInstance();

    playButton = factory->createBaseButton(TextureName::homeButtonPlay);
    playButton->setPosition(size.width * 0.5f, size.height * kPlayButtonY);
    addButton(playButton, [this] { play(); });
    refreshLevel();

    giftAdButton = factory->createBaseButton(TextureName::homeButtonAd);
    // Placed from the play button, to its right and a quarter of a button lower, so it follows
    // when that one moves. It stays hidden until refreshAdButton or adReceived finds a gift due.
    giftAdButton->setPosition(playButton->getPosition() + engine::Vec2(1.5f * s + b, -0.25f * s));
    giftAdButton->setVisible(false);
    addButton(giftAdButton, [this] { showWatchGiftAdAlert(); });

    // The hidden x puts the centre s / 2 + b past the right edge, so the whole button is off
    // screen with a gap of b to spare.
    const engine::Vec2 rules = updatePos({size.width - s / 2 - b, s / 2 + b}, SceneAlignment::bottom);
    rulesButton = addMovableButton(TextureName::homeButtonRules, rules, {size.width + s / 2 + b, rules.y},
                                   [this] { pushScene(RulesScene::create()); });

    const engine::Vec2 settings = updatePos({s / 2 + b, s / 2 + b}, SceneAlignment::bottom);
    // Each button of the column shares the settings button's x and hides at its mirror image
    // across the left edge, at the same height.
    const auto leftColumn = [&](float y) {
        return std::pair{engine::Vec2(settings.x, y), engine::Vec2(-settings.x, y)};
    };
    settingsButton = addMovableButton(TextureName::gameSettingsButton, settings, {-settings.x, settings.y},
                                      [this] { showSettingsAlert(); });
    const auto feedback = leftColumn(settings.y + s + b);
    feedbackButton = addMovableButton(TextureName::homeButtonFeedback, feedback.first, feedback.second,
                                      [this] { showFeedbackAlert(); });
    // Without a single link the feedback menu would be empty.
    feedbackButton->setVisible(!homeFeedbackActions(linkAddresses()).empty());
    // Counted from the feedback button's place even when that button is invisible, so the column
    // keeps its gap and the upper buttons never move down.
    const auto quests = leftColumn(feedback.first.y + s + b);
    dailyQuestButton = addMovableButton(TextureName::homeButtonDailyQuest, quests.first, quests.second,
                                        [this] { showDailyQuestAlert(); });
    // One button height more than the other steps. With s = 40, b = 5 and no safe-area shift, the
    // column's centres are at 25, 70, 115 and 200.
    const auto wardrobe = leftColumn(quests.first.y + 2 * s + b);
    inventoryButton = addMovableButton(TextureName::homeButtonInventory, wardrobe.first, wardrobe.second,
                                       [this] { pushScene(InventoryScene::create()); });
}

// The level stands centred in the room between the play mark and the rim, and is set smaller when it would
// not fit there. The drawn number ends a shadow's width right of its text.
void HomeScene::refreshLevel() {
    playButton->setTitle(std::to_string(UserInfoManager::getInstance()->gameData()->getLevel()),
                         kPlayTitleSize, engine::Color3B{0, 0, 0});
    engine::Label* title = playButton->getTitleLabel();
    // The room runs from 23 + 3 = 26 to 64 - 3 = 61. With a shadow offset of 1 the text may be 34
    // wide and is centred at 43, so it fills 26 to 60 and its shadow ends at 61.
    const float left = kPlayMarkTip + kPlayTitleMargin;
    const float right = kPlayRimStart - kPlayTitleMargin;
    labelFitWidth(title, right - left - POS::SHADOW_OFFSET);
    title->setPositionX((left + right - POS::SHADOW_OFFSET) / 2);
}

void HomeScene::setupCharacter(engine::Size size) {
    characterNode = CharacterNode::create();
    characterNode->setTouchActionType(CharacterTouchActionType::EXERCISES);
    // Starts from the stored level, before the callback below can report one, so a player already
    // at the top is not paid again.
    exercisesReward.emplace(ExercisesManager::getInstance()->getLevel());
    characterNode->touchCallback = [this] { touched = true; };
    characterNode->exercisesCallback = [this](int level) { onExercisesLevel(level); };
    const engine::Size body = characterNode->getContentSize();
    // The fraction applies to the space left beside the body, so any value from 0 to 1 keeps the
    // character fully on screen: width 320, body 120 and 0.5 give x = 100.
    characterNode->setPosition((size.width - body.width) * POS::HOME_CHARACTER.x,
                               (size.height - body.height) * POS::HOME_CHARACTER.y);
    addChild(characterNode, kCharacterZOrder);
    // Only now, when the character has its final position and size, can the background tell which
    // tufts stand in front of its feet.
    backgroundNode->updateWithCharacter(characterNode);
}

void HomeScene::setupMoneyNodes(engine::Size size) {
    const float b = POS::BORDER_OFFSET;
    rubyNode = MoneyNode::create();
    rubyNode->setType(MoneyType::ruby);
    const engine::Size ruby = rubyNode->getContentSize();
    rubyNode->shownPosition = updatePos({b, size.height - (b + ruby.height)}, SceneAlignment::top);
    // The panel's position is its lower left corner, so this leaves its right edge b outside the
    // screen.
    rubyNode->hiddenPosition = {-b - ruby.width, rubyNode->shownPosition.y};
    rubyNode->setPosition(rubyNode->hiddenPosition);
    addChild(rubyNode, kPanelZOrder);

    coinsNode = MoneyNode::create();
    coinsNode->setType(MoneyType::coins);
    const engine::Size coins = coinsNode->getContentSize();
    // Hangs below the ruby panel and is derived from its shown place, which already includes the
    // safe-area shift; adding the shift here would count it twice.
    coinsNode->shownPosition = {b, rubyNode->shownPosition.y - coins.height - b};
    coinsNode->hiddenPosition = {-b - coins.width, coinsNode->shownPosition.y};
    coinsNode->setPosition(coinsNode->hiddenPosition);
    coinsNode->callback = controlAction([this] { showAddCoinsAlert(); });
    addChild(coinsNode, kPanelZOrder);
}

void HomeScene::setupLivesNode(engine::Size size) {
    const float b = POS::BORDER_OFFSET;
    livesNode = LivesNode::create();
    const engine::Size panel = livesNode->getContentSize();
    livesNode->shownPosition =
        updatePos({size.width - panel.width - b, size.height - panel.height - b}, SceneAlignment::top);
    // Only b is added, without the panel's width, because the position is the left edge.
    livesNode->hiddenPosition = {size.width + b, livesNode->shownPosition.y};
    livesNode->setPosition(livesNode->hiddenPosition);
    // Asks like every other control, so an offer never opens over an alert or a tip.
    livesNode->callback = controlAction([this] { showAddLivesAlert(); });
    addChild(livesNode, kPanelZOrder);
}

void HomeScene::moveRubyNode(bool show) {
    moveMoneyNode(rubyNode, show);
}

void HomeScene::moveCoinsNode(bool show) {
    moveMoneyNode(coinsNode, show);
}

// The target is one of the two positions fixed at setup, so any number of moves back and forth
// adds no drift.
void HomeScene::moveMoneyNode(MoneyNode* panel, bool show) {
    SoundManager::getInstance()->playSound(SoundType::moneyNodeMove);
    panel->runAction(engine::MoveTo::create(TIME::CONTROL_APPEAR_DURATION,
                                            show ? panel->shownPosition : panel->hiddenPosition));
    // An amount changed while the panel was away shows as soon as it starts to slide in; a panel
    // on its way out keeps its number.
    if (show)
        panel->refresh();
}
