/*
 * Checks the rules screen: the texts behind its rule items, the layout of its seven scrolls, and
 * the path from a tap on a scroll to the alert, the sound and the analytics event. The text tests
 * call the rule functions directly, while the layout and tap tests go through open(), which pushes
 * the screen over a plain scene and waits for it to settle. The scrolls are then found by type
 * among the menu's children and addressed by index, which works because child order equals rule
 * order. Sounds and events gathered while opening are dropped first, so the checks see only what
 * the taps cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/ModalNode.h"
#include "game/app/TextAlert.h"
#include "game/home/HomeBackgroundNode.h"
#include "game/home/RuleMenuItem.h"
#include "game/home/RulesScene.h"
#include "game/play/HintType.h"
#include "game/words/LanguageManager.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/ui/TestScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

class RulesSceneTest : public home_testing::HomeTest {
  protected:
    // Pushed from a scene, as the home screen pushes it, and settled.
    RulesScene* open() {
        home_ = ui_testing::TestScene::create();
        director().runWithScene(home_);
        advance(0.5f);
        RulesScene* rules = RulesScene::create();
        // Pushed and not run in place of home_, so that the back button has a scene to return to.
        home_->pushScene(rules);
        advance(2);
        // Opening may leave records of its own; they are cleared here, and playedSounds() is
        // called with its result dropped, so that a test can count from zero.
        engine::AnalyticsPlugin::instance().clearRecords();
        playedSounds();
        return rules;
    }
    // Keeps the menu's child order, which the tests use as the rule index, and skips children of
    // other types.
    static std::vector<RuleMenuItem*> scrolls(RulesScene* rules) {
        std::vector<RuleMenuItem*> found;
        for (engine::Node* child : rules->getMenu()->getChildren()) {
            if (auto* scroll = dynamic_cast<RuleMenuItem*>(child))
                found.push_back(scroll);
        }
        return found;
    }
    void tapNode(engine::Node* node) { tap(node->getParent()->convertToWorldSpace(node->getPosition())); }
    // A modal is a ModalNode directly under the scene with the alert as its content, so both
    // levels are cast; layers holding something else are passed over.
    static std::vector<TextAlert*> shownAlerts(engine::Scene* scene) {
        std::vector<TextAlert*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<ModalNode*>(child)) {
                if (auto* alert = dynamic_cast<TextAlert*>(layer->getContentNode()))
                    found.push_back(alert);
            }
        }
        return found;
    }

    ui_testing::TestScene* home_ = nullptr;
};

TEST_F(RulesSceneTest, RuleTextsInTheInterfaceLanguage) {
    struct Row {
        RuleItem item;
        const char* name;
        const char* text;
        const char* analytics;
    };
    // The last two rows lie just outside the enum, whose values run from 0 to 6: 7 and -1 both
    // fall back to the main rule. The hints rule has no row because its text is compared in full
    // below.
    const std::vector<Row> rows{
        {RuleItem::MAIN, "GAME_RULE_MAIN_NAME", "GAME_RULE_MAIN_TEXT", "ruleMain"},
        {RuleItem::TASKS, "GAME_RULE_TASKS_NAME", "GAME_RULE_TASKS_TEXT", "ruleTasks"},
        {RuleItem::SCORES, "GAME_RULE_SCORES_NAME", "GAME_RULE_SCORES_TEXT", "ruleScores"},
        {RuleItem::SETS, "GAME_RULE_SETS_NAME", "GAME_RULE_SETS_TEXT", "ruleSets"},
        {RuleItem::RUBY, "GAME_RULE_RUBY_NAME", "GAME_RULE_RUBY_TEXT", "ruleRuby"},
        {RuleItem::LANGUAGES, "GAME_RULE_LANGUAGES_NAME", "GAME_RULE_LANGUAGES_TEXT", "ruleLanguages"},
        {static_cast<RuleItem>(7), "GAME_RULE_MAIN_NAME", "GAME_RULE_MAIN_TEXT", "ruleMain"},
        {static_cast<RuleItem>(-1), "GAME_RULE_MAIN_NAME", "GAME_RULE_MAIN_TEXT", "ruleMain"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ruleItemName(row.item), LanguageManager::getString(row.name));
        // Without this the comparison above would also pass if both lookups came back empty.
        EXPECT_FALSE(ruleItemName(row.item).empty());
        EXPECT_EQ(ruleItemText(row.item), LanguageManager::getString(row.text));
        EXPECT_EQ(ruleItemAnalyticsName(row.item), row.analytics);
    }
    // No language is set in this test, so the literal relies on the interface already being
    // English.
    EXPECT_EQ(
        ruleItemText(RuleItem::HINTS),
        "Stuck? Try a hint:\n“Joker” adds a tile that stands for any letter.\n“Word” types a whole word for "
        "you.\n“New letters” gives every free tile a new letter.\nSet bonuses give free hints in every "
        "level.");
    EXPECT_EQ(ruleItemAnalyticsName(RuleItem::HINTS), "ruleHints");
}

TEST_F(RulesSceneTest, TheHintsTextNamesTheThreeHintsInEveryLanguage) {
    for (Language language :
         {Language::ru, Language::en, Language::es, Language::pt, Language::fr, Language::de}) {
        SCOPED_TRACE(languageCode(language));
        LanguageManager::getInstance()->setLanguage(language, LanguagePart::app);
        const std::string text = ruleItemText(RuleItem::HINTS);
        // A leftover %s would mean that a hint's name or description was not filled in.
        EXPECT_EQ(text.find("%s"), std::string::npos);
        size_t from = 0;
        for (HintType hint : {HintType::anyLetter, HintType::word, HintType::refreshLetters}) {
            // Each search starts where the previous find began, which fixes the order: name, its
            // description, then the next hint's name. A hint missing or out of place gives npos,
            // and the ASSERT then ends the whole test, later languages included.
            const size_t name = text.find(hintTypeName(hint), from);
            ASSERT_NE(name, std::string::npos) << hintTypeName(hint);
            const size_t description = text.find(hintTypeDescription(hint), name);
            ASSERT_NE(description, std::string::npos) << hintTypeDescription(hint);
            from = description;
        }
    }
}

TEST_F(RulesSceneTest, SevenScrollsBetweenTheBackgroundAndTheBackButton) {
    RulesScene* rules = open();
    ASSERT_EQ(director().getRunningScene(), rules);
    EXPECT_EQ(rules->getSceneType(), SceneType::rules);
    ASSERT_NE(rules->getBackground(), nullptr);
    EXPECT_EQ(rules->getBackground()->getLocalZOrder(), -200);
    for (engine::Sprite* tuft : rules->getBackground()->getGrass())
        EXPECT_TRUE(tuft->isVisible());
    EXPECT_EQ(rules->getBackButton()->getPosition(), engine::Vec2(22, 458));
    // Hidden, the button's x is mirrored across the left edge, from 22 to -22.
    EXPECT_EQ(rules->getBackButton()->hiddenPosition, engine::Vec2(-22, 458));
    EXPECT_EQ(rules->getBackButton()->getLocalZOrder(), 9000);
    EXPECT_EQ(rules->getMenu()->getPosition(), engine::Vec2(160, 240));

    const std::vector<RuleMenuItem*> items = scrolls(rules);
    ASSERT_EQ(items.size(), 7u);
    // The 480 points of height are cut into nine steps of 53.33, of which the seven scrolls take
    // the middle ones.
    const float step = 480.0f / 9;
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->getTag(), static_cast<int>(i));
        EXPECT_EQ(items[i]->getItem(), static_cast<RuleItem>(i));
        // Positions count from the menu's origin at the screen's centre. Scroll 0 is at 240 -
        // 53.33 - 26.67 = 160, so 400 on the screen; scroll 6 is at -160, so 80 on the screen.
        EXPECT_NEAR(items[i]->getPositionY(), 240 - step - (step / 2 + step * static_cast<float>(i)), 1e-3f);
        EXPECT_EQ(items[i]->getPositionX(), 0);
        EXPECT_EQ(items[i]->getLabel()->getString(), ruleItemName(static_cast<RuleItem>(i)));
        const engine::Size size = items[i]->getContentSize();
        EXPECT_GT(size.width, 0);
        EXPECT_EQ(items[i]->getLabel()->getPosition(), engine::Vec2(size.width / 2 + 2, size.height / 2 + 2));
    }
    // The first scroll at 1.5 steps below the top, the last 1.5 steps above the bottom.
    EXPECT_NEAR(rules->getMenu()->convertToWorldSpace(items.back()->getPosition()).y, 1.5f * step, 1e-3f);
}

TEST_F(RulesSceneTest, AScrollOpensItsRuleOnceAndReportsIt) {
    // Set before the screen is built, because the event's label below has to carry this language's
    // code.
    LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::app);
    RulesScene* rules = open();
    const std::vector<RuleMenuItem*> items = scrolls(rules);
    // Index 3 is RuleItem::SETS, the rule that the title, text and event below are compared with.
    tapNode(items[3]);
    advance(0.5f);
    std::vector<TextAlert*> alerts = shownAlerts(rules);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0]->leftAligned);
    EXPECT_EQ(alerts[0]->getTitleLabel()->getString(), ruleItemName(RuleItem::SETS));
    EXPECT_EQ(alerts[0]->getTextLabel()->getString(), ruleItemText(RuleItem::SETS));
    const std::vector<std::string> sounds = playedSounds();
    // Asserted first because front() on an empty vector is undefined. Only the first sound is
    // compared, so the alert may add others after it.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), soundTypeFilename(SoundType::rulesItemTouch));
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].category, "Rules");
    EXPECT_EQ(events()[0].action, "ruleSets");
    EXPECT_EQ(events()[0].label, "en");

    // While it is open the modal layer takes the taps, also on the scroll under the alert: no second alert.
    tapNode(items[3]);
    advance(0.5f);
    EXPECT_EQ(shownAlerts(rules).size(), 1u);
    // The event count matters as much as the alert count: a tap that got through would report the
    // rule a second time.
    EXPECT_EQ(events().size(), 1u);
    // A tap outside closes it; the back button returns to the screen that pushed the rules.
    tap({5, 5});
    advance(0.5f);
    EXPECT_TRUE(shownAlerts(rules).empty());
    tapNode(rules->getBackButton());
    advance(2);
    EXPECT_EQ(director().getRunningScene(), home_);
}

TEST_F(RulesSceneTest, APressedScrollShrinksAndComesBack) {
    // The scroll stands alone here, without the rules screen or its menu, and is pressed by
    // calling selected() and unselected() directly.
    engine::Scene* scene = runScene();
    RuleMenuItem* scroll = RuleMenuItem::create();
    scroll->setItem(RuleItem::RUBY, nullptr);
    scene->addChild(scroll);
    scroll->selected();
    advance(0.05f);
    // Comes 0.05 seconds into the first scaling, while that still runs. If the second press did
    // not stop it, two actions would carry the tag.
    scroll->selected();
    EXPECT_EQ(scroll->getNumberOfRunningActionsByTag(RuleMenuItem::SCALE_ACTION_TAG), 1u)
        << "a new press stops the running scale";
    advance(0.2f);
    EXPECT_FLOAT_EQ(scroll->getScale(), 0.9f);
    scroll->unselected();
    advance(0.2f);
    EXPECT_FLOAT_EQ(scroll->getScale(), 1.0f);

    // The scale is back at 1 by now, so a reaction to this press would show as a value near 0.9.
    scroll->setEnabled(false);
    scroll->selected();
    advance(0.2f);
    EXPECT_FLOAT_EQ(scroll->getScale(), 1.0f) << "a disabled scroll does not react";
}

}  // namespace
