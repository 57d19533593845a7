/*
 * Builds the rules screen and opens a topic's text when its scroll is pressed. setup fills items
 * before createMenu, which makes one scroll per entry and stores the topic in the scroll's tag.
 * rulePressed reads the topic back from that tag, so one handler serves every scroll.
 */
#include "game/home/RulesScene.h"

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/TextAlert.h"
#include "game/home/HomeBackgroundNode.h"
#include "game/home/RuleMenuItem.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr int kButtonZOrder = 9000;
constexpr int kMenuZOrder = 1000;
}  // namespace

RulesScene* RulesScene::create() {
    return engine::createInitialized<RulesScene>();
}

bool RulesScene::init() {
    if (!BaseScene::init())
        return false;
    sceneType = SceneType::rules;
    return true;
}

void RulesScene::setup() {
    items = ruleItemAllValues();
    setupBackground();
    setupBackButton();
    createMenu();
    setupLocalization();
}

void RulesScene::setupBackground() {
    background = HomeBackgroundNode::create();
    addChild(background, kBackgroundZOrder);
}

void RulesScene::setupBackButton() {
    const float offset = GAME::OBJECT_SIZE / 2 + POS::BORDER_OFFSET;
    backButton = NodeFactory::getInstance()->createMovableButton(TextureName::buttonBack);
    backButton->shownPosition = updatePos({offset, getContentSize().height - offset}, SceneAlignment::top);
    // Beyond the left edge at the same height, so showing the button is a purely horizontal move.
    backButton->hiddenPosition = {-offset, backButton->shownPosition.y};
    backButton->setPosition(backButton->hiddenPosition);
    backButton->addClickEventListener([this](engine::Ref*) { popAnimated(); });
    addChild(backButton, kButtonZOrder);
}

void RulesScene::createMenu() {
    const engine::Size size = getContentSize();
    // Two steps more than there are scrolls leave a free step above and below the column. With 7
    // topics and a height of 900 the step is 100.
    const float step = size.height / static_cast<float>(items.size() + 2);
    std::vector<engine::MenuItem*> scrolls;
    for (size_t i = 0; i < items.size(); ++i) {
        RuleMenuItem* scroll = RuleMenuItem::create();
        scroll->setItem(items[i], [this](engine::Ref* pressed) { rulePressed(pressed); });
        scroll->setTag(static_cast<int>(items[i]));
        // Positions are relative to the menu, which stands at the centre of the scene. In the same
        // example the first scroll is at 450 - 100 - 50 = 300 and the last at -300, so the column
        // is centred.
        scroll->setPosition({0, size.height / 2 - step - (step / 2 + step * static_cast<float>(i))});
        scrolls.push_back(scroll);
    }
    menu = engine::Menu::createWithArray(scrolls);
    menu->setPosition({size.width / 2, size.height / 2});
    addChild(menu, kMenuZOrder);
}

void RulesScene::rulePressed(engine::Ref* pressed) {
    // Anything that is not a node has no tag to read and is ignored.
    auto* item = dynamic_cast<engine::Node*>(pressed);
    if (!item)
        return;
    SoundManager::getInstance()->playSound(SoundType::rulesItemTouch);
    const auto rule = static_cast<RuleItem>(item->getTag());
    TextAlert* alert = TextAlert::create();
    alert->leftAligned = true;
    alert->setTitleAndText(ruleItemName(rule), ruleItemText(rule));
    showModally(alert, true, nullptr);
    AnalyticsManager::logEvent(AnalyticsKey::rules, ruleItemAnalyticsName(rule),
                               languageCode(LanguageManager::getInstance()->getLanguage(LanguagePart::app)),
                               0);
}
