/*
 * Builds a quest row once and refills it as the table reuses it. setItem reads the quest's value
 * and target from the manager and the type functions, writes the texts and the bar, then calls
 * refresh, which picks between the claim button and the done mark. The cell changes no quest state
 * itself: a press goes out through claimCallback, and the receiver calls refresh afterwards.
 */
#include "game/progress/DailyQuestCell.h"

#include <string>

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/NodeFactory.h"
#include "game/progress/DailyQuestManager.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr float kTextSize = 14;
constexpr float kClaimTitleSize = 12;
// The three orders stack the progress display: the empty line at 990, the filled bar at 1000 over
// it, and the count at 1010 over both.
constexpr int kContentZOrder = 1000;
constexpr int kLineZOrder = 990;
constexpr int kProgressTextZOrder = 1010;

struct CellColours {
    engine::Color4B text;
    engine::Color4B progressText;
    engine::Color4B progressOutline;
};
const CellColours kColours{{20, 116, 213, 255}, {255, 255, 255, 255}, {100, 100, 100, 255}};

engine::Label* blueLabel(float size) {
    engine::Label* label = NodeFactory::getInstance()->createLabel("", size);
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setTextColor(kColours.text);
    return label;
}

}  // namespace

DailyQuestCell* DailyQuestCell::create() {
    return engine::createInitialized<DailyQuestCell>();
}

bool DailyQuestCell::init() {
    if (!TableViewCell::init())
        return false;
    setup();
    return true;
}

void DailyQuestCell::setup() {
    const engine::Size size = cellSize();
    const float s = POS::SHADOW_OFFSET;
    NodeFactory* factory = NodeFactory::getInstance();
    setContentSize(size);
    container = BaseNode::create();
    // The container sits at the cell's middle, so the children's positions are offsets from the
    // centre, negative to the left and below.
    container->setPosition({size.width / 2, size.height / 2});
    addChild(container);

    background = factory->createSprite(TextureName::dailyQuestCellBackground);
    container->addChild(background, kBackgroundZOrder);

    nameLabel = blueLabel(kTextSize);
    nameLabel->setPosition({-s, 25.84f});
    container->addChild(nameLabel, kContentZOrder);

    emptyLine = factory->createSprite(TextureName::dailyQuestLineEmpty);
    emptyLine->setPosition({-s, s});
    container->addChild(emptyLine, kLineZOrder);

    progressBar = CroppedSprite::create();
    progressBar->setSprite(factory->createSprite(TextureName::dailyQuestLineFull));
    progressBar->setAnchorPoint({0.5f, 0.5f});
    progressBar->setPosition({-2 * s, 2 * s});
    container->addChild(progressBar, kContentZOrder);

    progressLabel = factory->createLabel("", kTextSize);
    progressLabel->setHorizontalAlignment(engine::TextHAlignment::Center);
    progressLabel->setTextColor(kColours.progressText);
    progressLabel->enableShadow(COLOR::TEXT_SHADOW, engine::Size(1, -1), 0);
    progressLabel->enableOutline(kColours.progressOutline, 1);
    progressLabel->setPosition({-2 * s, 2 * s});
    container->addChild(progressLabel, kProgressTextZOrder);

    rubyIcon = factory->createSprite(TextureName::actionRubyFly);
    rubyIcon->setPosition({-68.4f, -20.4f});
    container->addChild(rubyIcon, 0);

    rewardLabel = blueLabel(kTextSize);
    // Placed from the icon's position, so moving the icon takes the reward number along.
    rewardLabel->setPosition(rubyIcon->getPosition() + engine::Vec2(0.4f * GAME::OBJECT_SIZE, s));
    container->addChild(rewardLabel, kContentZOrder);

    claimButton = factory->createBaseButton(TextureName::buttonBuy);
    claimButton->setTitle(LanguageManager::getString("BUTTON_CLAIM"), kClaimTitleSize,
                          engine::Color3B{255, 255, 255});
    engine::Label* title = claimButton->getTitleLabel();
    title->setPosition(title->getPosition() + engine::Vec2(-s, s));
    title->enableShadow(COLOR::TEXT_SHADOW, engine::Size(1, -1), 0);
    claimButton->setPosition({43.2f, -20.4f});
    // The callback is looked up at the moment of the press, so it may be set or replaced long
    // after setup; while it is empty a press does nothing.
    claimButton->addClickEventListener([this](engine::Ref*) {
        if (claimCallback)
            claimCallback(this);
    });
    container->addChild(claimButton, 0);

    doneIcon = factory->createSprite(TextureName::gameTaskNodeDone);
    doneIcon->setPosition({63, -20.4f});
    container->addChild(doneIcon, kLineZOrder);
}

// Must write every part that depends on the quest, since a reused cell still shows the one before.
void DailyQuestCell::setItem(DailyQuestType type) {
    item = type;
    nameLabel->setString(dailyQuestTypeName(type));
    const int value = DailyQuestManager::getInstance()->getValue(type);
    const int target = dailyQuestTypeMaxValue(type);
    progressLabel->setString(std::to_string(value) + "/" + std::to_string(target));
    // The casts avoid integer division, which would give 0 for anything below the target: 3 of 10
    // gives 30 percent. A target of 0, which a value that is no quest has, gives an empty bar
    // instead of a division by zero.
    progressBar->setPercent(target > 0 ? static_cast<float>(value) / static_cast<float>(target) * 100 : 0);
    rewardLabel->setString(std::to_string(dailyQuestTypeRubyCount(type)));
    refresh();
}

// Updates just the button and the mark. Claiming leaves the progress value as it is, so the texts
// and the bar stay right without being rewritten. An unfinished quest shows neither.
void DailyQuestCell::refresh() {
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    const bool completed = quests->isQuestCompleted(item);
    const bool claimed = quests->isRewardClaimed(item);
    claimButton->setVisible(completed && !claimed);
    doneIcon->setVisible(completed && claimed);
}

engine::Vec2 DailyQuestCell::getAnimationPos() const {
    // The icon's position is relative to the container, so the container, not the cell, must
    // convert it.
    return container->convertToWorldSpace(rubyIcon->getPosition());
}
