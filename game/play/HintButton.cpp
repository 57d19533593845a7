/*
 * Draws one hint button as a stack of child nodes and fills it from HintManager. init() builds the
 * children once; setHintType() then has to come before refresh(), because the type decides which
 * counts are read. The button does not follow the manager by itself, so refresh() is needed after
 * each change of the counts. A press is handed on through pressedCallback.
 */
#include "game/play/HintButton.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/play/HintManager.h"

namespace {

// The order keeps the badges above the button and the labels above the badges, while the negative
// value puts the sparkles behind them all.
constexpr int kButtonZOrder = 9000;
constexpr int kBadgeZOrder = 9099;
constexpr int kLabelZOrder = 9100;
constexpr int kSparkleZOrder = -190;
constexpr float kCountFontSize = 12;
constexpr float kPlusFontSize = 22;
constexpr int kSparkleCount = 15;
constexpr float kSparkleScale = 1.2f;
constexpr float kSparkleStepTime = 0.5f;
constexpr float kIdleScale = 1.2f;
constexpr float kIdleDuration = 1.0f;
// The first count that is no longer written out: 99 shows as "99", 100 as "99+".
constexpr int kShownCountLimit = 100;
const engine::Vec2 kCountBadgePosition{12, -12};
const engine::Vec2 kCountLabelPosition{11, -12};
const engine::Vec2 kBonusBadgePosition{12, 8};
const engine::Vec2 kBonusLabelPosition{11, 8};

}  // namespace

HintButton* HintButton::create() {
    return engine::createInitialized<HintButton>();
}

bool HintButton::init() {
    if (!BaseNode::init())
        return false;
    setupUI();
    return true;
}

void HintButton::setupUI() {
    NodeFactory* factory = NodeFactory::getInstance();
    button = BaseButton::create();
    // The callback is looked up at the press, so it can be set or replaced after the button is
    // built; without one a press does nothing.
    button->addClickEventListener([this](engine::Ref*) {
        if (pressedCallback)
            pressedCallback(this);
    });
    addChild(button, kButtonZOrder);

    countBadge = factory->createSprite(TextureName::hintBadge);
    countBadge->setPosition(kCountBadgePosition);
    addChild(countBadge, kBadgeZOrder);
    countLabel = factory->createLabel("", kCountFontSize);
    countLabel->setPosition(kCountLabelPosition);
    addChild(countLabel, kLabelZOrder);
    plusLabel = factory->createLabel("+", kPlusFontSize);
    // Shares the place of the count badge, since refresh() never shows the plus and the count
    // together.
    plusLabel->setPosition(kCountBadgePosition);
    addChild(plusLabel, kLabelZOrder);

    bonusBadge = factory->createSprite(TextureName::hintBonusBadge);
    bonusBadge->setPosition(kBonusBadgePosition);
    // The bonus badge and its label stay hidden until refresh() finds a bonus count above 0.
    bonusBadge->setVisible(false);
    addChild(bonusBadge, kBadgeZOrder);
    bonusLabel = factory->createLabel("", kCountFontSize);
    bonusLabel->setPosition(kBonusLabelPosition);
    bonusLabel->setVisible(false);
    addChild(bonusLabel, kLabelZOrder);
}

void HintButton::setHintType(HintType type) {
    // Changes only the stored type and the face; the counts on show are still those of the last
    // refresh().
    hintType = type;
    button->setSprite(NodeFactory::getInstance()->createSprite(hintTypeButtonTextureName(type)));
}

void HintButton::refresh() {
    const int count = HintManager::getInstance()->count(hintType);
    countLabel->setString(count < kShownCountLimit ? std::to_string(count) : "99+");
    countLabel->setVisible(count > 0);
    plusLabel->setVisible(count == 0);
    const int bonus = HintManager::getInstance()->bonusCount(hintType);
    bonusLabel->setString(std::to_string(bonus));
    bonusBadge->setVisible(bonus > 0);
    bonusLabel->setVisible(bonus > 0);
}

void HintButton::showIdleAnimation() {
    if (hintType != HintType::word)
        return;
    nodeScaleTwiceAnimation(button, kIdleScale, kIdleDuration);
    // The ring is built on the first call and kept, so later calls only run new actions on the
    // same sprites.
    if (sparkles.empty()) {
        const float radius = GAME::OBJECT_SIZE * 1.2f * 0.6f;
        // A full turn divided by 15, in radians, so it must change together with kSparkleCount or
        // the ring will not close evenly. Sine gives x and cosine gives y, which puts sparkle 0 at
        // the top and the next ones clockwise.
        const float step = 0.41887903f;
        for (int i = 0; i < kSparkleCount; ++i) {
            engine::Sprite* sparkle = NodeFactory::getInstance()->createSprite(TextureName::moneyShine);
            // A scale too small to see, so the sparkles stay out of sight until their turn.
            sparkle->setScale(FLT_MIN);
            sparkle->setBlendFunc(engine::BlendFunc::Premultiplied);
            const float angle = static_cast<float>(i) * step;
            sparkle->setPosition(radius * std::sin(angle), radius * std::cos(angle));
            addChild(sparkle, kSparkleZOrder);
            sparkles.push_back(sparkle);
        }
    }
    for (int i = 0; i < kSparkleCount; ++i) {
        // Each sparkle starts 1/15 s after the one before, so the glow runs round the ring. The
        // last waits 14/15 s and then takes 1 s to grow and shrink, which ends the round after
        // about 1.93 s. The cast matters: integer division would make every delay 0.
        sparkles[i]->runAction(
            engine::Sequence::create(engine::Delay::create(static_cast<float>(i) / kSparkleCount),
                                     engine::ScaleTo::create(kSparkleStepTime, kSparkleScale),
                                     engine::ScaleTo::create(kSparkleStepTime, FLT_MIN)));
    }
}
