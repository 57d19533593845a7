/*
 * Lists the quests in a table for which the alert is both data source and delegate. The table asks
 * for cells, each cell gets a quest and a callback, and a press on its button comes back to claim.
 * There the reward is marked, paid and saved before the animation starts, so what the player owns
 * does not depend on the animation finishing.
 */
#include "game/progress/DailyQuestAlert.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyQuestCell.h"
#include "game/progress/DailyQuestManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kAlertHeight = 400;
constexpr float kTableY = 10;
// The rows shown whole before the list scrolls; the fifth is reached by scrolling.
constexpr int kRowsShown = 4;
}  // namespace

DailyQuestAlert* DailyQuestAlert::create() {
    return engine::createInitialized<DailyQuestAlert>();
}

bool DailyQuestAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void DailyQuestAlert::setupUI() {
    setupLocalization();
    // Filled before the table is made, because the table's row count and cells come from this
    // list.
    questTypes = dailyQuestTypeAllValues();
    moneyType = MoneyType::ruby;
    setContentSize({SIZE::ALERT_WIDTH, kAlertHeight});
    showCancelButton();

    const engine::Size cell = DailyQuestCell::cellSize();
    // Four rows of 88.4 make 353.6; from a bottom edge at 10 the table reaches 363.6 of the
    // alert's 400, which leaves the rest for the title.
    tableView = engine::TableView::create(this, {cell.width, cell.height * kRowsShown});
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setDelegate(this);
    tableView->setBounceable(false);
    tableView->setPosition({(SIZE::ALERT_WIDTH - cell.width) * 0.5f, kTableY});
    addChild(tableView);
}

void DailyQuestAlert::setupLocalization() {
    setTitle(LanguageManager::getString("DAILY_QUEST_TITLE"));
}

void DailyQuestAlert::claim(DailyQuestCell* cell) {
    if (!cell)
        return;
    const DailyQuestType type = cell->getItem();
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    // The manager's state decides, not the button's look, so a second press on the same cell ends
    // here and pays nothing.
    if (!quests->isQuestCompleted(type) || quests->isRewardClaimed(type))
        return;
    AnalyticsManager::logEvent(AnalyticsKey::dailyQuest, "claim", dailyQuestTypeKey(type), 0);
    const int count = dailyQuestTypeRubyCount(type);
    quests->claimReward(type);
    MoneyManager::getInstance()->add(MoneyType::ruby, count);
    UserInfoManager::getInstance()->saveGameData(false);
    cell->refresh();

    engine::Node* parent = getParent();
    MoneyNode* panel = getMoneyNode();
    // Without a parent or a panel only the flight is skipped; the rubies are already paid.
    if (parent && panel) {
        const engine::Size panelSize = panel->getContentSize();
        // The panel's position is in the parent's space and the cell's point is in world space, so
        // both go through world space and then into the parent's, where they can be used together.
        const engine::Vec2 to = parent->convertToWorldSpace(panel->getPosition()) +
                                engine::Vec2(panelSize.width * 0.25f, panelSize.height * 0.5f);
        showFlyAnimation(TextureName::actionRubyFly, count,
                         parent->convertToNodeSpace(cell->getAnimationPos()), parent->convertToNodeSpace(to));
    }
    // The shown balance waits for the flight to end, so the number changes as the rubies arrive
    // rather than before.
    nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, [this] { refreshMoney(); });
}

engine::Size DailyQuestAlert::cellSizeForTable(engine::TableView*) {
    return DailyQuestCell::cellSize();
}

engine::TableViewCell* DailyQuestAlert::tableCellAtIndex(engine::TableView* table, size_t idx) {
    // A reused cell still carries its former quest, and a null from the queue stays null through
    // the cast; either way the quest and callback are set below.
    auto* cell = dynamic_cast<DailyQuestCell*>(table->dequeueCell());
    if (!cell)
        cell = DailyQuestCell::create();
    if (idx < questTypes.size())
        cell->setItem(questTypes[idx]);
    cell->claimCallback = [this](DailyQuestCell* pressed) { claim(pressed); };
    return cell;
}

size_t DailyQuestAlert::numberOfCellsInTableView(engine::TableView*) {
    return questTypes.size();
}
