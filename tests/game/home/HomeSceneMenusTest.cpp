/*
 * Drives the home screen's settings, feedback, rate and daily quest prompts by taps and direct
 * calls, and checks what they list, change, open and report. Links go to a launcher that records
 * them, so a test can compare the addresses without leaving the program. Saved values, links and
 * quest progress are shared through singletons and static settings, so a test that needs them at
 * the start puts them in place before openHome builds the screen. Most tests also call
 * quietArrivals before that, to keep arrival prompts from covering the buttons. After a tap or a
 * close, advance gives the animations time to end before the next check.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TableView.h"
#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/GameDataType.h"
#include "game/app/MoneyNode.h"
#include "game/app/SoundManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/home/RateAlert.h"
#include "game/progress/DailyQuestAlert.h"
#include "game/progress/DailyQuestCell.h"
#include "game/progress/DailyQuestManager.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageAlert.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/GDPRConsentAlert.h"
#include "game/words/services/GDPRManager.h"
#include "tests/game/home/HomeTest.h"

namespace {

// The home screen's menus, with links opened by a recording launcher.
class HomeMenusTest : public home_testing::HomeSceneTest {
  protected:
    // The address is the last of the launcher's arguments, so that one is kept. Returning true
    // tells the caller that the link was opened.
    void SetUp() override {
        HomeSceneTest::SetUp();
        engine::Device::instance().setLauncher([this](const std::vector<std::string>& arguments) {
            opened_.push_back(arguments.back());
            return true;
        });
    }
    // The launcher captures this fixture and lives in a shared device object, so it is removed
    // before the fixture goes away.
    void TearDown() override {
        engine::Device::instance().setLauncher(nullptr);
        HomeSceneTest::TearDown();
    }

    // The 0.6 seconds let the menu finish opening, so that a later press meets its entries at
    // their final places. Callers check the result for null before they use it.
    ActionAlert* openMenu(MovableButton* button) {
        tap(button->getPosition());
        advance(0.6f);
        return shownAlert<ActionAlert>();
    }
    // An entry carries its action in its tag. The list keeps the menu's order, so comparing it
    // also checks the order of the entries.
    static std::vector<ActionType> entries(const ActionAlert* menu) {
        std::vector<ActionType> actions;
        for (const auto& item : menu->getMenuItems())
            actions.push_back(static_cast<ActionType>(item->getTag()));
        return actions;
    }
    void expectMenuAndClose(ActionAlert* menu, const std::string& title,
                            const std::vector<ActionType>& actions) {
        // An ASSERT in a helper leaves the helper alone; the calling test goes on with its next
        // case.
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getTitleLabel()->getString(), title);
        EXPECT_EQ(entries(menu), actions);
        menu->closeAlert();
        // The menu must be gone before the next case taps the button under it.
        advance(1);
    }
    // Taps the first entry with this action and returns at once, since the tap may change the very
    // entries the loop is walking over. A missing entry is recorded as a failure, but the test
    // continues.
    void press(ActionAlert* menu, ActionType action) {
        for (const auto& item : menu->getMenuItems()) {
            if (item->getTag() == static_cast<int>(action)) {
                tap(item->getParent()->convertToWorldSpace(item->getPosition()));
                return;
            }
        }
        ADD_FAILURE() << "no entry " << static_cast<int>(action);
    }
    // Picks the language in the picker on top and presses OK.
    void pick(Language language) {
        auto* picker = shownAlert<LanguageAlert>();
        ASSERT_NE(picker, nullptr);
        engine::TableView* table = picker->getTableView();
        // The enum value serves as the row number, so the picker's rows must keep the order of
        // Language.
        picker->tableCellTouched(table, table->cellAtIndex(static_cast<size_t>(language)));
        // Touching a row only marks the choice; OK is what confirms it.
        picker->okPressed();
        advance(1);
    }

    // The opened addresses, oldest first. Tests with several cases clear it before each case.
    std::vector<std::string> opened_;
};

TEST_F(HomeMenusTest, TheSettingsEntriesFollowTheSwitchesAndTheRegion) {
    struct Case {
        bool soundOn;
        bool musicOn;
        int region;
        std::string privacyPolicy;
        std::vector<ActionType> entries;
    };
    // The second case has an empty address and so no privacy entry. In the third, region 1 puts
    // the personal data entry in its place, even though an address is set.
    const std::vector<Case> cases = {
        {true,
         true,
         0,
         "https://example.org/privacy",
         {ActionType::soundOn, ActionType::musicOn, ActionType::languageApp, ActionType::languageGame,
          ActionType::privacyPolicy}},
        {false,
         true,
         0,
         "",
         {ActionType::soundOff, ActionType::musicOn, ActionType::languageApp, ActionType::languageGame}},
        {true,
         false,
         1,
         "https://example.org/privacy",
         {ActionType::soundOn, ActionType::musicOff, ActionType::languageApp, ActionType::languageGame,
          ActionType::personalDataUsing}},
    };
    // Called before openHome, since the arrival itself is what would bring up tips and prompts.
    quietArrivals();
    openHome();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.region);
        SoundManager::getInstance()->setSoundOn(row.soundOn);
        SoundManager::getInstance()->setMusicOn(row.musicOn);
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, row.region);
        // The manager takes in the region when it loads, so the stored value has to be written
        // first.
        GDPRManager::getInstance()->load();
        HomeScene::linkAddresses().privacyPolicy = row.privacyPolicy;
        // One home screen serves all the cases; the entries are worked out afresh each time the
        // menu opens.
        expectMenuAndClose(openMenu(home_->getSettingsButton()), "Settings", row.entries);
    }
}

TEST_F(HomeMenusTest, SoundAndMusicSwitchBackAndForthWhileTheMenuStaysOpen) {
    quietArrivals();
    openHome();
    SoundManager* sounds = SoundManager::getInstance();
    ActionAlert* menu = openMenu(home_->getSettingsButton());
    ASSERT_NE(menu, nullptr);
    // Kept to show at the end that two presses on each switch bring back the same entries in the
    // same order.
    const std::vector<ActionType> before = entries(menu);
    struct Press {
        ActionType entry;
        bool soundOn;
        bool musicOn;
    };
    // Each step names the entry as it reads at that moment. From both on, soundOn turns sound off
    // and becomes soundOff, whose press turns it on again; music then goes the same way while
    // sound stays on.
    for (const Press& step :
         {Press{ActionType::soundOn, false, true}, Press{ActionType::soundOff, true, true},
          Press{ActionType::musicOn, true, false}, Press{ActionType::musicOff, true, true}}) {
        press(menu, step.entry);
        advance(0.2f);
        EXPECT_EQ(sounds->getSoundOn(), step.soundOn);
        EXPECT_EQ(sounds->getMusicOn(), step.musicOn);
        // Comparing pointers proves that it is the same menu and not a new one opened in its
        // place.
        EXPECT_EQ(shownAlert<ActionAlert>(), menu) << "the menu stays open";
    }
    EXPECT_EQ(entries(menu), before);
}

TEST_F(HomeMenusTest, ANewGameLanguageOpensItsDictionaryWhenTheMenuCloses) {
    quietArrivals();
    openHome();
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    // Opens the dictionary of the current game language, English, so that the Russian word is
    // unknown at first. An unknown word gives an empty string.
    dictionary->setupLanguage();
    ASSERT_EQ(dictionary->checkWord("кот"), "");
    ActionAlert* menu = openMenu(home_->getSettingsButton());
    ASSERT_NE(menu, nullptr);
    press(menu, ActionType::languageGame);
    advance(0.6f);
    pick(Language::ru);
    // The game and the interface each have a language of their own, and this entry may change the
    // first one alone.
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::game), Language::ru);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::en);
    EXPECT_EQ(shownAlert<ActionAlert>(), menu) << "back on the menu";
    EXPECT_EQ(dictionary->checkWord("кот"), "") << "not before the menu closes";
    // Closing the menu is the step that switches the dictionary, so the same lookup now finds the
    // word.
    menu->closeAlert();
    advance(1);
    EXPECT_EQ(dictionary->checkWord("кот"), "кот");
}

TEST_F(HomeMenusTest, ANewInterfaceLanguageSpeaksAtOnceOnTheMenuAndTheScreen) {
    quietArrivals();
    openHome();
    ActionAlert* menu = openMenu(home_->getSettingsButton());
    ASSERT_NE(menu, nullptr);
    // Looks the entry up anew on each call, so it reads the text as it is now. If the entry is
    // gone it gives an empty string, which fails the comparison with the translation.
    const auto soundEntryText = [menu] {
        for (const auto& item : menu->getMenuItems()) {
            if (auto* entry = dynamic_cast<ActionItem*>(item.get());
                entry && entry->getAction() == ActionType::soundOn)
                return entry->getTitleLabel()->getString();
        }
        return std::string();
    };
    // Cancel changes nothing.
    press(menu, ActionType::languageApp);
    advance(0.6f);
    // Cancelling comes first, while the menu is still English, so an unwanted change would show in
    // the title.
    shownAlert<LanguageAlert>()->cancelPressed();
    advance(1);
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Settings");

    press(menu, ActionType::languageApp);
    advance(0.6f);
    pick(Language::ru);
    EXPECT_EQ(LanguageManager::getInstance()->getLanguage(LanguagePart::app), Language::ru);
    EXPECT_EQ(menu->getTitleLabel()->getString(), "Настройки");
    EXPECT_EQ(soundEntryText(), LanguageManager::getString("GAME_MENU_SOUND_ON_ACTION"));
    // The check above compares with the manager's own string and would pass if both were still
    // English; this one rules that out.
    EXPECT_NE(soundEntryText(), "Sound on");
    EXPECT_EQ(home_->getTitleLabel()->getString(), LanguageManager::getString("GAME_NAME"));
    menu->closeAlert();
    advance(1);

    // What the screen says next is Russian too.
    home_->showAddCoinsAlert();
    advance(0.6f);
    EXPECT_EQ(shownAlert<BaseAlert>()->getTitleLabel()->getString(), "Монеты");
}

TEST_F(HomeMenusTest, ThePlayerInTheEuGetsTheConsentDialogAgain) {
    // Region and earlier consent are stored before load, so that the manager starts out with a
    // player in the EU who had agreed.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 1);
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::gdprPersonalized, 1);
    GDPRManager::getInstance()->load();
    quietArrivals();
    openHome();
    ActionAlert* menu = openMenu(home_->getSettingsButton());
    ASSERT_NE(menu, nullptr);
    press(menu, ActionType::personalDataUsing);
    advance(1);
    auto* consent = shownAlert<GDPRConsentAlert>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(promptsUp(), 1) << "the menu has closed under it";
    // The answer is given through the callback, as if the player had refused.
    consent->answerCallback(consent, false);
    advance(1);
    EXPECT_EQ(promptsUp(), 0);
    EXPECT_EQ(GDPRManager::getInstance()->consent(), 0);
    // The default of -1 tells a stored refusal of 0 from a value that was never written.
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::gdprPersonalized, -1), 0);
}

TEST_F(HomeMenusTest, ThePrivacyPageOpensWithTheMenuStayingOpen) {
    // The address is set before the menu opens, because an empty one leaves the entry out.
    HomeScene::linkAddresses().privacyPolicy = "https://example.org/privacy";
    quietArrivals();
    openHome();
    ActionAlert* menu = openMenu(home_->getSettingsButton());
    ASSERT_NE(menu, nullptr);
    press(menu, ActionType::privacyPolicy);
    advance(0.2f);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_EQ(shownAlert<ActionAlert>(), menu);
}

TEST_F(HomeMenusTest, TheFeedbackMenuOffersOnlyTheLinksThatAreSet) {
    struct Case {
        const char* name;
        HomeLinkAddresses links;
        std::vector<ActionType> entries;
    };
    // The fields go by position: two group pages, the mail address, one left empty here, and the
    // store package that the rate entry needs.
    const HomeLinkAddresses all = {"https://example.org/one", "https://example.org/two", "help@example.org",
                                   "", "org.example.game"};
    const std::vector<Case> cases = {
        {"all",
         all,
         {ActionType::rateApp, ActionType::errorReport, ActionType::vkGroup, ActionType::fbGroup}},
        {"mail only", {"", "", "help@example.org", "", ""}, {ActionType::errorReport}},
        {"none", {}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts with a new home screen, as the links decide whether its feedback button
        // shows.
        director().reset();
        HomeScene::linkAddresses() = row.links;
        quietArrivals();
        openHome();
        EXPECT_EQ(home_->getFeedbackButton()->isVisible(), !row.entries.empty());
        // Called directly because the button is hidden when there are no links and couldn't be
        // tapped.
        home_->showFeedbackAlert();
        advance(0.6f);
        // With no links no alert may open at all, not even an empty one.
        if (row.entries.empty())
            EXPECT_EQ(promptsUp(), 0) << "nothing to offer";
        else
            expectMenuAndClose(shownAlert<ActionAlert>(), "Feedback", row.entries);
    }
}

TEST_F(HomeMenusTest, EachFeedbackEntryOpensItsLinkReportsItAndCloses) {
    struct Case {
        ActionType entry;
        std::string link;
        std::string category;
        std::string action;
        std::string label;
    };
    HomeScene::linkAddresses() = {"https://example.org/one", "https://example.org/two", "help@example.org",
                                  "", "org.example.game"};
    quietArrivals();
    openHome();
    const std::vector<Case> cases = {
        {ActionType::rateApp, "market://details?id=org.example.game", "RateApp", "byButton", ""},
        {ActionType::errorReport, "mailto://help@example.org?subject=Error", "Feedback", "mail", ""},
        {ActionType::vkGroup, "https://example.org/one", "Social", "goGroup", "vk"},
        {ActionType::fbGroup, "https://example.org/two", "Social", "goGroup", "fb"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.link);
        opened_.clear();
        // Cleared before each press, so the single event checked below belongs to this entry.
        engine::AnalyticsPlugin::instance().clearRecords();
        ActionAlert* menu = openMenu(home_->getFeedbackButton());
        ASSERT_NE(menu, nullptr);
        press(menu, row.entry);
        advance(1);
        EXPECT_EQ(opened_, std::vector<std::string>{row.link});
        // The count is asserted first because the checks below index the first event.
        ASSERT_EQ(events().size(), 1u);
        EXPECT_EQ(events()[0].category, row.category);
        EXPECT_EQ(events()[0].action, row.action);
        EXPECT_EQ(events()[0].label, row.label);
        EXPECT_EQ(promptsUp(), 0);
    }
}

TEST_F(HomeMenusTest, TheRatePromptOpensTheStoreOrTheMailAndUnsetLinksDoNothing) {
    struct Case {
        const char* name;
        bool likes;
        HomeLinkAddresses links;
        std::vector<std::string> opened;
        std::string action;
    };
    const HomeLinkAddresses set = {"", "", "help@example.org", "", "org.example.game"};
    // The last case has no mail address: nothing is opened, yet the event is still reported.
    const std::vector<Case> cases = {
        {"rates", true, set, {"market://details?id=org.example.game"}, "byAskAlert"},
        {"writes", false, set, {"mailto://help@example.org?subject=Error"}, "mail"},
        {"writes without a mail address", false, {"", "", "", "", "org.example.game"}, {}, "mail"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        director().reset();
        // The prompt marks itself as shown, so the flag is put back to let it appear in every
        // case.
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::rateAppShownFlag, 0);
        HomeScene::linkAddresses() = row.links;
        opened_.clear();
        quietArrivals();
        // Level 20 is high enough for the rate prompt to come up on arrival.
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 20);
        openHome();
        auto* rate = shownAlert<RateAlert>();
        ASSERT_NE(rate, nullptr);
        // Drops the events of the arrival, so that the first one left comes from the answers.
        engine::AnalyticsPlugin::instance().clearRecords();
        if (row.likes)
            rate->yesPressed();
        else
            rate->noPressed();
        // The first answer chose the path, rating or writing; this second yes agrees to follow it.
        rate->yesPressed();
        advance(1);
        EXPECT_EQ(opened_, row.opened);
        ASSERT_FALSE(events().empty());
        EXPECT_EQ(events()[0].action, row.action);
        EXPECT_EQ(promptsUp(), 0);
    }
}

TEST_F(HomeMenusTest, TheDailyQuestButtonCarriesTheWaitingRewardsAndOpensTheQuests) {
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    // Ten completed levels finish one quest, which gives the badge its 1.
    for (int i = 0; i < 10; ++i)
        quests->updateQuest(DailyQuestType::levelComplete);
    quietArrivals();
    openHome();
    BaseButton* button = home_->getDailyQuestButton();
    ASSERT_NE(button->getBadgeLabel(), nullptr);
    EXPECT_TRUE(button->getBadgeLabel()->isVisible());
    EXPECT_EQ(button->getBadgeLabel()->getString(), "1");
    tap(button->getPosition());
    advance(0.6f);
    auto* alert = shownAlert<DailyQuestAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(events().back().category, "DailyQuest");
    EXPECT_EQ(events().back().action, "showAlert");
    // The home's ruby panel moves out of sight while the quests are open and is back at its shown
    // place after they close.
    EXPECT_EQ(home_->getRubyNode()->getPosition(), home_->getRubyNode()->hiddenPosition);
    // The finished quest stands in the first row, so its cell is the one to claim.
    alert->claim(dynamic_cast<DailyQuestCell*>(alert->getTableView()->cellAtIndex(0)));
    // Time for the reward to play out before the alert is closed.
    advance(1.5f);
    alert->closeAlert();
    advance(1);
    EXPECT_FALSE(button->getBadgeLabel()->isVisible()) << "the claimed reward leaves the badge";
    EXPECT_EQ(home_->getRubyNode()->getPosition(), home_->getRubyNode()->shownPosition);
}

TEST_F(HomeMenusTest, FirstTipsPointAtTheButtonsAndOfferedWordsFoundInTheListsAreAnnouncedOnce) {
    CloudWordsManager* cloud = CloudWordsManager::getInstance();
    cloud->offerWord("zork");
    cloud->offerWord("quux");
    // The stream is a temporary that closes at the end of this statement, so the words are on disk
    // before the reload reads them.
    std::ofstream(engine::FileUtils::instance().getWritablePath() + languageLocalWordsFileName(Language::en),
                  std::ios::binary)
        << "zork\nquux\n";
    cloud->reloadIfNeeded();
    // Waits for running requests for at most 100 steps of 0.05, or 5 seconds, so a request that
    // never ends can't hang the test.
    for (int i = 0; i < 100 && cloud->requestsInFlight() > 0; ++i)
        step(0.05f);
    // No quietArrivals here, as the tips of the first arrival are what this test reads.
    openHome();
    std::vector<std::string> texts;
    std::vector<engine::Vec2> anchors;
    // Closing one tip lets the next one appear, and the loop ends when none is left. A tip without
    // a circle points at nothing and is noted with the zero point.
    while (TipHolderNode* holder = shownTip()) {
        texts.push_back(dynamic_cast<TextTipNode*>(holder->getTip())->getTextLabel()->getString());
        anchors.push_back(holder->getCircle() ? holder->getCircle()->getPosition() : engine::Vec2());
        holder->closeTip();
        advance(0.5f);
    }
    // The order counts too: rules, then languages, then the two added words joined by a comma.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         LanguageManager::getString("APP_HINT_RULES"),
                         LanguageManager::getString("GAME_RULE_LANGUAGES_TEXT"),
                         LanguageManager::getString("HOME_ADDED_WORDS_BY_REQUEST") + "zork, quux",
                     }));
    // The buttons' shown positions are compared, the places where they rest after sliding in.
    EXPECT_EQ(anchors,
              (std::vector<engine::Vec2>{home_->getRulesButton()->shownPosition,
                                         home_->getSettingsButton()->shownPosition, engine::Vec2()}));
    arriveAgain();
    EXPECT_EQ(shownTip(), nullptr) << "announced once";
}

}  // namespace
