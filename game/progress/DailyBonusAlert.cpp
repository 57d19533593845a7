/*
 * Lays out the bonus calendar and pays today's bonus when the alert is asked to close. The first
 * close() leads to pay(), which credits and stores the money, starts the animation for its kind
 * and schedules finish(), which does the real closing. The state moves from waiting to paying to
 * closed and never back, which is what limits the alert to one payment. Today's index picks both
 * the bonus to pay and the cell to animate.
 */
#include "game/progress/DailyBonusAlert.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyBonusManager.h"
#include "game/progress/DailyBonusNode.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr int kCellZOrder = 1000;
constexpr float kCountUpDuration = 0.5f;
constexpr float kRubiesCloseDelay = 2.0f;
constexpr float kCoinsCloseDelay = 1.0f;

}  // namespace

DailyBonusAlert* DailyBonusAlert::create() {
    return engine::createInitialized<DailyBonusAlert>();
}

bool DailyBonusAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    return true;
}

void DailyBonusAlert::setupUI() {
    const float n = DAILY_BONUS::NODE_SIZE;
    const float b = POS::BORDER_OFFSET;
    setContentSize(
        {SIZE::ALERT_WIDTH, GAME::OBJECT_SIZE + BaseAlert::titleHeight() + (n + b) * DAILY_BONUS::ROW_COUNT});
    DailyBonusManager* manager = DailyBonusManager::getInstance();
    // Amounts grow separately for each bonus type: the third coin day pays three times the coin
    // base, however many ruby days lie between.
    bonuses = manager->getBonusesData(DailyBonusManager::DAY_COUNT);
    // The index is used unchecked on both the bonuses and the cells, so it is held within the
    // cycle here.
    today = std::clamp(manager->getCurrentDay(), 0, DailyBonusManager::DAY_COUNT - 1);
    moneyType = dailyBonusTypeMoneyType(bonuses[static_cast<size_t>(today)].type);
    setupLocalization();
    setupNodes();
    showOkButton(false);
}

void DailyBonusAlert::setupLocalization() {
    setTitle(LanguageManager::getString("DAILY_BONUS_ALERT_TITLE"));
}

void DailyBonusAlert::setupNodes() {
    const engine::Size size = getContentSize();
    const float n = DAILY_BONUS::NODE_SIZE;
    const float b = POS::BORDER_OFFSET;
    const float s = POS::SHADOW_OFFSET;
    container = BaseNode::create();
    // The shadow offset taken off here is added back in each cell's x, so the grid is centred on
    // the middle of the alert.
    container->setPosition({size.width * 0.5f - s, size.height * 0.5f});
    addChild(container);
    const int rows = DAILY_BONUS::ROW_COUNT;
    const int columns = DAILY_BONUS::COL_COUNT;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Days run left to right, then down: with three columns, row 1, column 2 is day 5. The
            // grid must not have more cells than there are bonuses, as each cell reads its own.
            const int day = columns * i + j;
            DailyBonusNode* cell = DailyBonusNode::create();
            // Centres the row around s. With cells of 10, gaps of 2 and three columns the row is
            // 34 wide, giving x of s - 12, s and s + 12.
            const float x =
                s + n / 2 - (n * columns + b * (columns - 1)) / 2 + (n + b) * static_cast<float>(j);
            // The y axis points up, so the first row gets the largest y. With the same sizes and
            // four rows the values are 18, 6, -6 and -18.
            const float y = (n * rows + b * (rows - 1)) / 2 - n / 2 - (n + b) * static_cast<float>(i);
            cell->setPosition({x, y});
            container->addChild(cell, kCellZOrder);
            dayCells.push_back(cell);
            cell->setDays(day, today);
            cell->setData(bonuses[static_cast<size_t>(day)]);
        }
    }
}

void DailyBonusAlert::close() {
    // Nothing is paid while the alert still moves in; once paid, the alert closes itself.
    if (state != State::waiting || getInProgress())
        return;
    pay();
}

void DailyBonusAlert::pay() {
    // Set before anything else, so that a further close() during the payout returns at once and
    // cannot pay again.
    state = State::paying;
    setInProgress(true);
    const DailyBonusData& bonus = bonuses[static_cast<size_t>(today)];
    // Paid and stored before anything plays out, so that nothing that happens to the alert loses it.
    MoneyManager::getInstance()->add(moneyType, bonus.amount);
    UserInfoManager::getInstance()->saveGameData(false);
    DailyBonusManager::getInstance()->bonusReceived();

    DailyBonusNode* cell = dayCells[static_cast<size_t>(today)];
    MoneyNode* panel = getMoneyNode();
    if (moneyType == MoneyType::ruby) {
        flyRubies(bonus.amount);
        nodeCallBlock(this, TIME::ALERT_FLY_ANIMATION_DURATION, [this, cell] {
            // The panel is fetched again because this runs after the flight; if there is none by
            // then, only the cell is animated.
            if (MoneyNode* shown = getMoneyNode())
                shown->refreshAnimated(kCountUpDuration);
            cell->animateOwned(kCountUpDuration);
        });
        // Counted from now, not from the landing: the flight and the half-second count-up after it
        // must both fit into these two seconds.
        nodeCallBlock(this, kRubiesCloseDelay, [this] { finish(); });
        return;
    }
    if (panel) {
        panel->refreshAnimated(kCountUpDuration);
        nodeScaleTwiceAnimation(panel, 1.1f, kCountUpDuration);
    }
    cell->animateOwned(kCountUpDuration);
    // Coins have no flight, so the count-up starts at once and one second is enough.
    nodeCallBlock(this, kCoinsCloseDelay, [this] { finish(); });
}

void DailyBonusAlert::flyRubies(int count) {
    engine::Node* parent = getParent();
    MoneyNode* panel = getMoneyNode();
    // Without a parent or a placed panel there is nowhere to fly. Only the effect is dropped, as
    // the money is already added and pay() still schedules the close.
    if (!parent || !panel || !panel->getParent())
        return;
    DailyBonusNode* cell = dayCells[static_cast<size_t>(today)];
    // The cell and the panel sit under different parents, so both ends are taken to world space
    // first and then into the space of the alert's parent.
    const engine::Vec2 from = container->convertToWorldSpace(cell->getPosition());
    const engine::Size panelSize = panel->getContentSize();
    const engine::Vec2 to = panel->getParent()->convertToWorldSpace(panel->getPosition()) +
                            engine::Vec2(panelSize.width * 0.25f, panelSize.height * 0.5f);
    showFlyAnimation(TextureName::actionRubyFly, count, parent->convertToNodeSpace(from),
                     parent->convertToNodeSpace(to));
}

void DailyBonusAlert::finish() {
    state = State::closed;
    setInProgress(false);
    // Calls the base class directly, because this class's own close() returns early once the state
    // has left waiting.
    MoneyAlert::close();
}
