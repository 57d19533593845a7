/*
 * Builds and runs the alert that turns a won level's score into coins. init() creates the
 * children, updatePositions() lays them out, and animationFinished() starts showScore() once the
 * alert has appeared. The in-progress flag joins the steps: it is set while numbers run, and
 * close() does nothing until it is cleared. levelScores, rubyCount and firstTry are read in
 * showScore(), so they must be filled before the alert has finished appearing. Closing plays the
 * count backwards before the base class closes the alert.
 */
#include "game/progress/LevelCompletedAlert.h"

#include <limits>
#include <string>

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/AddRubyNode.h"
#include "game/progress/StarsNode.h"
#include "game/words/LanguageManager.h"

namespace {

// Shared by the stars, the three score lines and the block that pays out, so the OK button comes
// when the count ends.
constexpr float kCountDuration = 1.5f;
constexpr float kCloseDuration = 0.5f;
constexpr int kSteps = 50;

// The anchor also picks the alignment: x = 0 gives a left-aligned name, x = 1 a right-aligned
// value whose digits grow to the left, away from the coin beside it.
engine::Label* scoreLabel(const std::string& text, float size, engine::Color4B color, engine::Vec2 anchor) {
    engine::Label* label = NodeFactory::getInstance()->createLabel(text, size);
    labelEnableGameShadow(label);
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setHorizontalAlignment(anchor.x < 0.5f ? engine::TextHAlignment::Left
                                                  : engine::TextHAlignment::Right);
    return label;
}

// Texts for a count in kSteps steps, each cut to a whole number. For 120 going up, the first is
// 0.02 * 120 = 2.4, shown as 2, and the last is exactly 120; going down it starts at 117 and ends
// at 0. Small values repeat: 3 shows 0 for the first sixteen steps.
std::vector<std::string> steps(int value, bool up) {
    std::vector<std::string> texts;
    for (int i = 1; i <= kSteps; ++i) {
        const float e = up ? static_cast<float>(i) / kSteps : 1.0f - static_cast<float>(i) / kSteps;
        texts.push_back(std::to_string(static_cast<int>(e * static_cast<float>(value))));
    }
    return texts;
}

}  // namespace

LevelCompletedAlert* LevelCompletedAlert::create() {
    return engine::createInitialized<LevelCompletedAlert>();
}

bool LevelCompletedAlert::init() {
    if (!BaseAlert::init())
        return false;
    setupUI();
    setupLocalization();
    return true;
}

void LevelCompletedAlert::setupLocalization() {
    setTitle(LanguageManager::getString("GAME_COMPLETED_TITLE"));
}

void LevelCompletedAlert::setupUI() {
    backgroundColor = AlertBackgroundColor::levelCompleted;
    moneyType = MoneyType::coins;
    NodeFactory* factory = NodeFactory::getInstance();
    rubyBadge = AddRubyNode::create();
    setCornerNode(rubyBadge, AlertCornerType::topLeft);

    ribbon = factory->createSprite(TextureName::alertRibbon);
    addChild(ribbon, 980);
    levelPanel = factory->createSprite(TextureName::alertLevelPanel);
    addChild(levelPanel, 990);

    // The stored level has already moved on to the next one when this alert is built, so a stored
    // 8 is shown as 7.
    const int level = UserInfoManager::getInstance()->gameData()->getLevel() - 1;
    levelLabel = labelCreateShadowed(LanguageManager::getString("LEVEL") + " " + std::to_string(level), 18);
    levelLabel->setRotation(-2);
    addChild(levelLabel, 1000);

    rewardIcon = factory->createSprite(TextureName::alertCompletedReward);
    rewardIcon->setAnchorPoint({0, 0.5f});
    addChild(rewardIcon, 1000);
    bonusIcon = factory->createSprite(TextureName::alertCompletedBonus);
    bonusIcon->setAnchorPoint({0, 0.5f});
    addChild(bonusIcon, 1000);

    const engine::Color4B white(255, 255, 255, 255);
    const engine::Vec2 left(0, 0.5f);
    const engine::Vec2 right(1, 0.5f);
    baseName = scoreLabel(scoreTypeName(ScoreType::base), 14, white, left);
    // The value labels start empty; animateLabel() writes their numbers.
    baseValue = scoreLabel("", 14, white, right);
    bonusName = scoreLabel(scoreTypeName(ScoreType::bonus), 14, white, left);
    bonusValue = scoreLabel("", 14, white, right);
    totalName = scoreLabel(scoreTypeName(ScoreType::total), 16, engine::Color4B(255, 221, 54, 255), left);
    totalValue = scoreLabel("", 14, white, right);
    for (engine::Label* label : {baseName, baseValue, bonusName, bonusValue, totalName, totalValue})
        addChild(label, 1000);
    // One coin for each score line. updatePositions() indexes them by row, so their number must
    // match its three rows.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* coin = factory->createSprite(TextureName::alertCompletedCoins);
        coin->setAnchorPoint({1, 0.5f});
        addChild(coin, 1000);
        coinIcons.push_back(coin);
    }
    // Kept under its own type because separator is a plain Node, and drawSolidRect() is called
    // further down.
    auto* line = engine::DrawNode::create();
    separator = line;
    addChild(separator, 1000);
    stars = StarsNode::create();
    addChild(stars, 1000);

    // Measured from the stars and the level label, so both must exist before the size is set.
    const float height = BaseAlert::titleHeight() + stars->getContentSize().height +
                         levelLabel->getContentSize().height + 40 + 80;
    setContentSize({SIZE::ALERT_WIDTH, height});
    // Spans 20% to 80% of the width, the same edges updatePositions() uses for the names and the
    // coins.
    line->drawSolidRect({0.2f * SIZE::ALERT_WIDTH, 0}, {0.8f * SIZE::ALERT_WIDTH, 2}, {1, 1, 1, 0.2f});

    const engine::Size size = getContentSize();
    // Without a clip node the alert simply goes without its shine and flash.
    if (engine::Node* clip = getPatternClip()) {
        engine::Sprite* shine = factory->createSprite(TextureName::alertShine);
        shine->setPosition({size.width / 2, size.height / 2});
        // Each round turns a full 360 degrees in ten seconds and ends where it began, so the
        // repeat shows no jump.
        shine->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
        clip->addChild(shine, -150);
        engine::Sprite* flash = factory->createSprite(TextureName::alertCenterFlash);
        flash->setPosition({size.width / 2, 0.65f * size.height});
        clip->addChild(flash, -150);
    }
}

void LevelCompletedAlert::updatePositions() {
    BaseAlert::updatePositions();
    // stars is the last child setupUI() creates among those placed here, so once it is set all the
    // others exist too. A layout pass that comes earlier stops here.
    if (stars == nullptr)
        return;
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float starsHeight = stars->getContentSize().height;
    const float rewardWidth = rewardIcon->getContentSize().width;
    const engine::Size coin = coinIcons.front()->getContentSize();
    const float border = POS::BORDER_OFFSET;
    const float shadow = POS::SHADOW_OFFSET;

    const float y0 = size.height - BaseAlert::titleHeight() - starsHeight / 2 - border;
    ribbon->setPosition({w / 2 - shadow, y0 - 0.1f * starsHeight});
    stars->setPosition({w / 2 - shadow, y0});
    // The lower edge of the stars, raised by the border so that the level panel overlaps them
    // slightly. The score lines hang from this height.
    const float y1 = y0 - starsHeight / 2 + border;
    levelPanel->setPosition({w / 2, y1});
    levelLabel->setPosition({w / 2, y1});

    const float lines[] = {y1 - 40, y1 - 60, y1 - 90};
    // The total line has no icon, so its name starts at 0.2 of the width, where the icons of the
    // other lines stand.
    engine::Sprite* icons[] = {rewardIcon, bonusIcon, nullptr};
    engine::Label* names[] = {baseName, bonusName, totalName};
    engine::Label* values[] = {baseValue, bonusValue, totalValue};
    for (int i = 0; i < 3; ++i) {
        if (icons[i] != nullptr) {
            icons[i]->setPosition({0.2f * w, lines[i]});
            names[i]->setPosition({0.2f * w + rewardWidth, lines[i]});
        } else {
            names[i]->setPosition({0.2f * w, lines[i]});
        }
        // Values and coins are anchored at their right edge: the coin ends at 0.8 of the width,
        // and the number ends one border to the left of the coin.
        values[i]->setPosition({0.8f * w - coin.width - border, lines[i]});
        coinIcons[static_cast<size_t>(i)]->setPosition({0.8f * w, lines[i] - 0.1f * coin.height});
    }
    // The lines sit 60 and 90 below y1, so 15 under the second puts the separator at 75, halfway
    // between them.
    separator->setPosition({0, lines[1] - 15});
}

void LevelCompletedAlert::animationFinished(bool appeared) {
    MoneyAlert::animationFinished(appeared);
    // The call for disappearing stops here; otherwise the count would start over while the alert
    // leaves.
    if (!appeared)
        return;
    showScore();
    nodeCallBlock(this, 0.5f, [] { SoundManager::getInstance()->playSound(SoundType::alertWinAppeared); });
}

void LevelCompletedAlert::showScore() {
    // Holds close() off until the block below clears it, so the alert can't be closed before the
    // coins are paid.
    setInProgress(true);
    if (rubyCount >= 1)
        rubyBadge->showRubyCount(rubyCount, 0.75f);
    // A firstTry of exactly 0 costs one star; another value leaves the full number.
    stars->animate(kCountDuration, StarsNode::getStarCount() - (firstTry == 0.0f ? 1 : 0));
    animateLabel(kCountDuration, true);
    nodeCallBlock(this, kCountDuration, [this] {
        setInProgress(false);
        showOkButton(true);
        // showScore() is public and may run again; a second run repeats the animation but pays
        // nothing.
        if (coinsGiven)
            return;
        coinsGiven = true;
        // Pays the same sum the total line has just counted up to.
        MoneyManager::getInstance()->add(MoneyType::coins, levelScores.getAllScores());
        // The coins are stored now, so a kill while the alert is up loses none of them.
        UserInfoManager::getInstance()->saveGameData(false);
    });
}

void LevelCompletedAlert::animateLabel(float duration, bool up) {
    labelAnimateChanging(baseValue, steps(levelScores.base, up), duration, 0);
    labelAnimateChanging(bonusValue, steps(levelScores.bonus, up), duration, 0);
    labelAnimateChanging(totalValue, steps(levelScores.getAllScores(), up), duration, 0);
}

void LevelCompletedAlert::close() {
    // Not while the numbers run, and only once.
    if (closing || getInProgress())
        return;
    closing = true;
    // Set again for the countdown; closing already blocks a second close() call.
    setInProgress(true);
    // The smallest positive float makes the badge vanish while keeping its scale from being
    // exactly 0, where its transform would have no inverse.
    rubyBadge->runAction(engine::ScaleTo::create(kCloseDuration, std::numeric_limits<float>::min()));
    animateLabel(kCloseDuration, false);
    if (MoneyNode* coins = getMoneyNode())
        coins->refreshAnimated(kCloseDuration);
    SoundManager::getInstance()->playSound(SoundType::alertWinCoinsTransfer);
    // The countdown takes 0.5 seconds, so the zeros stay in view for another quarter second.
    nodeCallBlock(this, 0.75f, [this] {
        setInProgress(false);
        // Calls the base directly, because this class's own close() returns at once now that
        // closing is set.
        MoneyAlert::close();
    });
}
