#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/SimulatedVideoNetwork.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/GameData.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/TextAlert.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/home/HomeScene.h"
#include "game/home/InventoryScene.h"
#include "game/home/RateAlert.h"
#include "game/progress/DailyBonusAlert.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "game/progress/RubyAdAlert.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/home/HomeTest.h"
#include "tests/game/support/VideoNetworks.h"

namespace {

using home_testing::HomeSceneTest;

// The rubies of the save record as stored.
int storedRubies() {
    // A fresh GameData is filled from the stored bytes, so a change that was made only in the live
    // record and never saved shows up as a difference. With no record stored, the load gets an
    // empty default.
    GameData stored;
    stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
    return stored.getInt(GameDataType::ruby);
}

// Changes the live record only. A home that is already open does not follow at once: its play
// button shows the new number at the next arrival.
void setLevel(int level) {
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
}

// Works from whatever count the player has, and does nothing at zero. Tests call it before opening
// the lives offer, which does not come up while a life is left.
void loseAllLives() {
    while (LivesManager::getInstance()->canPlay())
        LivesManager::getInstance()->loseLife();
}

// Goes through world space because a button inside an alert or a panel keeps its position relative
// to its parent, while tap() needs a point on the screen.
engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The expected places are worked out by hand for a frame of 320 by 480 points, so a change of the
// layout has to be repeated here.
TEST_F(HomeSceneTest, EveryButtonAndPanelStandsAtItsPlaceAndSlidesIn) {
    // 20 points of the frame's top and bottom are outside the safe area.
    BaseScene::safeArea = engine::Rect(0, 20, 320, 440);
    HomeScene::linkAddresses().supportMail = "help@example.org";
    quietArrivals();
    // Opened only after the safe area is set, since the expected heights below already leave out
    // its 20 points.
    openHome();
    // Panel sizes are read from the live nodes, so the expected places follow the panels when
    // their width or height changes.
    const engine::Size ruby = home_->getRubyNode()->getContentSize();
    const engine::Size coins = home_->getCoinsNode()->getContentSize();
    const engine::Size lives = home_->getLivesNode()->getContentSize();
    // Frame height less a margin of 5, the panel's own height and the 20 points above the safe
    // area. A panel 30 high would stand at 480 - 5 - 30 - 20 = 425, and a coins panel of the same
    // height below it at 425 - 30 - 5 = 390.
    const float rubyY = 480 - 5 - ruby.height - 20;
    // One control with its two resting places; the name only labels a failure.
    struct Place {
        const char* name;
        MovableControl* control;
        engine::Vec2 shown;
        engine::Vec2 hidden;
    };
    // A hidden place mirrors the shown one across the nearer side edge: 22 becomes -22 on the
    // left, and 298, which is 320 - 22, becomes 320 + 22 = 342 on the right. The panels instead
    // end 5 points outside the frame, so their hidden x depends on their width only on the left
    // side.
    const std::vector<Place> places = {
        {"rules", home_->getRulesButton(), {298, 42}, {342, 42}},
        {"settings", home_->getSettingsButton(), {22, 42}, {-22, 42}},
        {"feedback", home_->getFeedbackButton(), {22, 81}, {-22, 81}},
        {"daily quests", home_->getDailyQuestButton(), {22, 120}, {-22, 120}},
        {"wardrobe", home_->getInventoryButton(), {22, 193}, {-22, 193}},
        {"rubies", home_->getRubyNode(), {5, rubyY}, {-5 - ruby.width, rubyY}},
        {"coins",
         home_->getCoinsNode(),
         {5, rubyY - coins.height - 5},
         {-5 - coins.width, rubyY - coins.height - 5}},
        {"lives", home_->getLivesNode(), {315 - lives.width, 455 - lives.height}, {325, 455 - lives.height}},
    };
    // Both the stored targets and the node's actual position are compared, so a control with the
    // right targets that never moved still fails. The cast is needed because MovableControl does
    // not itself offer the node's position.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(place.control->shownPosition, place.shown);
        EXPECT_EQ(place.control->hiddenPosition, place.hidden);
        EXPECT_EQ(dynamic_cast<engine::Node*>(place.control)->getPosition(), place.shown)
            << "slid in on arrival";
    }
    // Heights given as a share of the frame: 480 * 0.09 is 43.2 for the play button, and the gift
    // button's centre lies 8.5 lower, at 34.7.
    EXPECT_EQ(home_->getPlayButton()->getPosition(), engine::Vec2(160, 480 * 0.09f));
    EXPECT_EQ(home_->getGiftAdButton()->getPosition(), engine::Vec2(216, 480 * 0.09f - 8.5f));
    EXPECT_FALSE(home_->getGiftAdButton()->isVisible());
    EXPECT_FALSE(home_->getRubyNode()->getPlusSprite()->isVisible()) << "nothing adds rubies here";
    EXPECT_EQ(home_->getTitleLabel()->getPosition(), engine::Vec2(160, 480 * 0.805f));
    EXPECT_EQ(home_->getCharacter()->getPosition(), engine::Vec2(170 * 0.4f, 272 * 0.3f));
    EXPECT_EQ(home_->getPlayButton()->getTitleText(), "1");

    // Leaving slides them out again.
    home_->pushScene(game_testing::PlainScene::create());
    // The slide out has to be finished within 0.12 s of the push, since the exact hidden places
    // are compared next.
    advance(0.12f);
    for (const Place& place : places)
        EXPECT_EQ(dynamic_cast<engine::Node*>(place.control)->getPosition(), place.hidden) << place.name;
}

// What an arrival brings up: "tips", "daily bonus", "rate" or "nothing".
struct ArrivalCase {
    // Becomes the last part of the test's name, so it may hold only characters that GoogleTest
    // accepts there: letters, digits and underscores.
    const char* name;
    int level;
    // Whether a store package is set. Without one the rate prompt stays away even at level 20.
    bool storePage;
    // True when the home tips are already behind the player, false when they are still due.
    bool tipsShown;
    bool bonusTaken;
    // One entry for each arrival in turn, the first for openHome() and the others for
    // arriveAgain(). It needs at least one entry, because the test looks at the first arrival in
    // any case.
    std::vector<std::string> arrivals;
};

// Joins the home fixture to a row of ArrivalCase, so each row starts from a fixture of its own and
// not from what the row before left behind.
class HomeArrivalTest : public HomeSceneTest, public ::testing::WithParamInterface<ArrivalCase> {
  protected:
    // Names what is up and passes it as a player would; at most one kind may be up at once.
    std::string passPrompt() {
        // The kinds are looked for in a fixed order, but the count of prompts is checked to be 1
        // in each branch, so two kinds up together fail whichever is found first.
        std::string seen = "nothing";
        if (shownTip()) {
            seen = "tips";
            // Closing one tip may bring up the next, so the tip is fetched anew each time round
            // until none is left. The whole series counts as a single "tips".
            while (TipHolderNode* tip = shownTip()) {
                EXPECT_EQ(promptsUp(), 1);
                tip->closeTip();
                advance(0.5f);
            }
        } else if (auto* bonus = shownAlert<DailyBonusAlert>()) {
            seen = "daily bonus";
            EXPECT_EQ(promptsUp(), 1);
            bonus->closeAlert();
            // The wait is long enough for the alert and whatever follows its closing to be gone
            // before the count is taken below.
            advance(3.5f);
        } else if (auto* rate = shownAlert<RateAlert>()) {
            seen = "rate";
            EXPECT_EQ(promptsUp(), 1);
            // Declining takes two answers: the prompt is expected to be gone only after the second
            // one.
            rate->noPressed();
            rate->noPressed();
            advance(1);
        }
        // Checked for "nothing" as well, so a prompt of a kind not named above cannot slip through
        // unnoticed.
        EXPECT_EQ(promptsUp(), 0) << seen << " passed";
        return seen;
    }
};

TEST_P(HomeArrivalTest, PromptsNeverStackAndTipsComeBeforeTheDailyBonus) {
    const ArrivalCase& arrival = GetParam();
    setLevel(arrival.level);
    if (arrival.storePage)
        HomeScene::linkAddresses().storePackage = "org.example.game";
    // quietArrivals() settles the tips and the bonus together, so a row that wants just one of
    // them settled calls it and then makes the other due again. A row with neither settled, such
    // as FirstStart, keeps the untouched state of a new player.
    if (arrival.tipsShown || arrival.bonusTaken) {
        quietArrivals();
        if (!arrival.tipsShown)
            UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson, {});
        if (!arrival.bonusTaken)
            UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::dailyBonusTime, -1);
        // The manager is dropped after the stored tips were changed, so that the one made next
        // starts from the new record and not from what the old one held.
        HomeTipManager::resetInstance();
    }
    openHome();
    std::vector<std::string> seen = {passPrompt()};
    // Starts at 1 because openHome() was the first arrival. For a list of three entries the home
    // is entered once here and twice more in the loop.
    for (size_t i = 1; i < arrival.arrivals.size(); ++i) {
        arriveAgain();
        seen.push_back(passPrompt());
    }
    EXPECT_EQ(seen, arrival.arrivals);
}

// The rows cover the order of the prompts and both limits of the rate prompt: tips go before the
// bonus, either goes before the rate prompt, and level 19 or a missing store page keeps the rate
// prompt away.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, HomeArrivalTest,
    ::testing::Values(
        ArrivalCase{"FirstStart", 1, true, false, false, {"tips", "daily bonus", "nothing"}},
        ArrivalCase{"LevelTwentyWithABonusDue", 20, true, true, false, {"daily bonus", "rate", "nothing"}},
        ArrivalCase{"LevelTwentyWithTipsDue", 20, true, false, true, {"tips", "rate", "nothing"}},
        ArrivalCase{"LevelTwentyWithoutAStorePage", 20, false, true, true, {"nothing", "nothing"}},
        ArrivalCase{"LevelNineteenQuiet", 19, true, true, true, {"nothing", "nothing"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeSceneTest, TheRatePromptReportsTheLevelAndComesOnceHoweverItCloses) {
    HomeScene::linkAddresses().storePackage = "org.example.game";
    quietArrivals();
    setLevel(20);
    openHome();
    auto* rate = shownAlert<RateAlert>();
    ASSERT_NE(rate, nullptr);
    // The events are held in a local list, so the iterators of the search and the record it finds
    // belong to the same list and stay valid.
    const auto sent = events();
    const auto shown = std::find_if(sent.begin(), sent.end(),
                                    [](const auto& record) { return record.action == "showAskAlert"; });
    ASSERT_NE(shown, sent.end());
    EXPECT_EQ(shown->category, "RateApp");
    EXPECT_EQ(shown->label, "level_20");
    // Closed without an answer, unlike the two refusals in passPrompt(): the shown flag must be
    // set on this way out too.
    rate->closeAlert();
    advance(1);
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::rateAppShownFlag, 0), 1);
    // The level goes up as well, so the check also rules out a prompt that comes once for each
    // level from 20 on.
    setLevel(21);
    arriveAgain();
    EXPECT_EQ(promptsUp(), 0);
}

// The same tap is made twice on one home, first without and then with lives. The order matters,
// since the successful tap leaves the home for the level that the lines after the loop pop.
TEST_F(HomeSceneTest, PlayWithALifeOpensALevelAndWithoutOneOnlyNudges) {
    struct Case {
        bool lives;
        bool opens;
    };
    quietArrivals();
    openHome();
    for (const Case& row : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(row.lives ? "with lives" : "without lives");
        if (row.lives)
            LivesManager::getInstance()->fillLives();
        else
            loseAllLives();
        // Events are cleared for each row, so the counts below belong to this row's tap alone.
        engine::AnalyticsPlugin::instance().clearRecords();
        tap(home_->getPlayButton()->getPosition());
        // Short enough to catch the heart and the head in the middle of their movement; both would
        // be back at rest after the longer wait below.
        advance(0.15f);
        EXPECT_EQ(home_->getLivesNode()->getHeart()->getScale() > 1.01f, !row.lives) << "the heart tries";
        const float head = home_->getCharacter()->getSprite(CharacterPart::HEAD)->getRotation();
        EXPECT_EQ(head != 0, !row.lives) << "the character shrugs";
        // Gives a transition time to end. Only now can the running scene tell whether a level was
        // opened.
        advance(3);
        EXPECT_EQ(eventCount("PlayLanguage", "en"), row.opens ? 1 : 0);
        EXPECT_EQ(level_ != nullptr, row.opens);
        EXPECT_EQ(director().getRunningScene() == home_, !row.opens);
    }
    // A level that raised the level number shows it on return.
    setLevel(4);
    // Relies on the last row having opened a level; level_ is null until then.
    level_->popAnimated();
    advance(3);
    EXPECT_EQ(director().getRunningScene(), home_);
    EXPECT_EQ(home_->getPlayButton()->getTitleText(), "4");
}

// The record arrives while a level covers the home, so the home cannot take it as part of its
// first arrival; the check is made once the level has been popped.
TEST_F(HomeSceneTest, AnArrivalTakesACloudRecordThatCameAfterTheRestore) {
    quietArrivals();
    openHome();
    tap(home_->getPlayButton()->getPosition());
    advance(3);
    ASSERT_EQ(director().getRunningScene(), level_);
    const engine::SavedGame game{"other", engine::bytesFromString(R"({"level":12})"), 100'000};
    PlayServicesHelper* cloud = UserInfoManager::getInstance()->playServicesHelper();
    // One saved game is handed in, then a call with null, both with an empty error text. The
    // record's level 12 differs from the starting level, so the button can show it only if the
    // record was taken over.
    cloud->onLoadGameData(&game, "");
    cloud->onLoadGameData(nullptr, "");
    level_->popAnimated();
    advance(3);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 12);
    EXPECT_EQ(home_->getPlayButton()->getTitleText(), "12");
}

TEST_F(HomeSceneTest, ThePlusButtonOffersLivesOnlyAtNoLivesAndNeverOverAnotherAlert) {
    quietArrivals();
    openHome();
    LivesNode* lives = home_->getLivesNode();
    EXPECT_FALSE(lives->getPlusButton()->isVisible());
    // Called directly because the plus button is hidden here: the scene itself has to refuse the
    // offer, not just the missing button.
    home_->showAddLivesAlert();
    EXPECT_EQ(promptsUp(), 0) << "no offer with lives left";

    loseAllLives();
    ASSERT_TRUE(lives->getPlusButton()->isVisible());
    home_->showAddCoinsAlert();
    advance(0.6f);
    ASSERT_EQ(promptsUp(), 1);
    // Calls the panel's callback without a tap. A tap would be caught by the alert above, and this
    // shows that the scene refuses even when the callback gets through.
    lives->callback();
    advance(0.6f);
    EXPECT_EQ(promptsUp(), 1) << "the scene is disabled under the coins alert";
    shownAlert<BaseAlert>()->closeAlert();
    advance(1);
    tap(centreOf(lives->getPlusButton()));
    advance(0.6f);
    auto* offer = shownAlert<RubyAdAlert>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getType(), RubyAdAlertType::addLives);
    // The home's own panel must have slid out of the way, or two ruby counts would stand on the
    // screen together.
    EXPECT_EQ(home_->getRubyNode()->getPosition(), home_->getRubyNode()->hiddenPosition)
        << "the offer shows its own ruby panel";
}

// The amounts 49 and 50 lie on either side of the price. The refused purchase goes first because
// it leaves the lives at zero, which the second offer needs in order to open.
TEST_F(HomeSceneTest, FullLivesCostExactlyFiftyRubiesAndAreStored) {
    quietArrivals();
    loseAllLives();
    openHome();
    for (const int rubies : {49, 50}) {
        SCOPED_TRACE(rubies);
        MoneyManager* money = MoneyManager::getInstance();
        // Adds the difference to reach the exact amount: in the second round, with 49 left from
        // the refusal, it adds 50 - 49 = 1.
        money->add(MoneyType::ruby, rubies - money->getCount(MoneyType::ruby));
        home_->showAddLivesAlert();
        advance(0.6f);
        auto* offer = shownAlert<RubyAdAlert>();
        ASSERT_NE(offer, nullptr);
        tap(centreOf(offer->getRubyButton()));
        advance(1);
        const bool bought = rubies >= RUBY_PRICE::FULL_LIVES;
        EXPECT_EQ(money->getCount(MoneyType::ruby), bought ? 0 : rubies);
        EXPECT_EQ(LivesManager::getInstance()->getLivesCount(), bought ? LIVES::MAX_COUNT : 0);
        EXPECT_EQ(eventCount("RubySpend", "fullLives"), bought ? 1 : 0);
        if (!bought) {
            // A refused purchase says why over the offer, which stays open.
            auto* message = shownAlert<TextAlert>();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getTitleLabel()->getString(), "Not enough rubies");
            // The message and the offer beneath it are both counted.
            EXPECT_EQ(promptsUp(), 2);
            message->closeAlert();
            advance(1);
            // Compared by pointer, so an offer that was closed and opened anew would not pass.
            EXPECT_EQ(shownAlert<RubyAdAlert>(), offer);
            offer->closeAlert();
            advance(1);
        }
        EXPECT_EQ(promptsUp(), 0);
    }
    // Reads the saved record after the purchase, so the spending must have been stored and not
    // only taken from the live count.
    EXPECT_EQ(storedRubies(), 0);
    EXPECT_EQ(home_->getLivesNode()->getCountLabel()->getString(), "5");
    EXPECT_EQ(home_->getRubyNode()->getPosition(), home_->getRubyNode()->shownPosition);
}

// The rewarded videos of both stand-in networks, on the manual clock.
class HomeVideoTest : public HomeSceneTest {
  protected:
    // Moves the clock first and then runs one step of zero length, so that whatever watches the
    // clock can react while animations stand still. A test that wants to see an alert leave calls
    // advance() afterwards.
    void passClock(double seconds) {
        clock_->advanceSeconds(seconds);
        step(0);
    }
    // Opens the home with both networks loaded.
    void openWithVideos() {
        quietArrivals();
        openHome();
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        ASSERT_TRUE(AdManager::getInstance()->isAvailableRewarded());
    }
    // An entry is recognised by its tag, which holds the action as a number. Its position is
    // relative to its parent, so the parent converts it. If no entry carries the action, nothing
    // is tapped, and the failure shows in the checks that follow.
    void pressEntry(ActionAlert* menu, ActionType action) {
        for (const auto& item : menu->getMenuItems()) {
            if (item->getTag() == static_cast<int>(action))
                tap(item->getParent()->convertToWorldSpace(item->getPosition()));
        }
    }
    // Watches the video of the gift offer that is up, to its end.
    void watchTheGiftVideo() {
        auto* offer = shownAlert<ActionAlert>();
        ASSERT_NE(offer, nullptr);
        pressEntry(offer, ActionType::watchGiftAd);
        // Moves the clock by a full video, so the answer has come when the helper returns. The
        // offer may still be on its way out; callers use advance() for that.
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    }
};

TEST_F(HomeVideoTest, AVideoAnswerAfterTheLivesOfferHasGoneOnlyAddsTheLife) {
    loseAllLives();
    openWithVideos();
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
        game_testing::setVideosRewarded(rewarded);
        // Lets the networks load again after the video of the round before.
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        home_->showAddLivesAlert();
        advance(0.6f);
        auto* offer = shownAlert<RubyAdAlert>();
        ASSERT_NE(offer, nullptr);
        tap(centreOf(offer->getAdButton()));
        // Either network may have been chosen, so the test accepts a video on whichever one plays.
        ASSERT_TRUE(engine::AdMobPlugin::instance().isShowingVideo() ||
                    engine::UnityAdsPlugin::instance().isShowingVideo());
        // The offer goes while the video plays, and another menu takes its place.
        offer->closeAlert();
        advance(1);
        // The settings menu is up when the answer comes. Closing the offer again from the late
        // answer must not touch this menu.
        home_->showSettingsAlert();
        advance(0.6f);
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        advance(1);
        EXPECT_EQ(LivesManager::getInstance()->getLivesCount(), rewarded ? 1 : 0);
        EXPECT_NE(shownAlert<ActionAlert>(), nullptr) << "the answer leaves the menu that came after it";
        shownAlert<ActionAlert>()->closeAlert();
        advance(1);
        // The rewarded round adds a life, and the offer opens only at zero lives.
        loseAllLives();
    }
    // Events are not cleared between the rounds, so one report for each of the two videos adds up
    // to 2, whether or not it was rewarded.
    EXPECT_EQ(eventCount("GetLives", "livesForAd"), 2);
    EXPECT_EQ(eventCount("WatchAd", "livesForAd"), 2);
}

TEST_F(HomeVideoTest, AnUnrewardedVideoLeavesTheLivesOfferOpen) {
    loseAllLives();
    openWithVideos();
    // Set before the ad button is tapped, so the first video ends without a reward; the switch
    // back further down makes the second one pay.
    game_testing::setVideosRewarded(false);
    home_->showAddLivesAlert();
    advance(0.6f);
    auto* offer = shownAlert<RubyAdAlert>();
    ASSERT_NE(offer, nullptr);
    tap(centreOf(offer->getAdButton()));
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(1);
    EXPECT_EQ(shownAlert<RubyAdAlert>(), offer);
    EXPECT_EQ(LivesManager::getInstance()->getLivesCount(), 0);
    game_testing::setVideosRewarded(true);
    // Another video has to load before the same offer can show one again.
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    tap(centreOf(offer->getAdButton()));
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(1);
    EXPECT_EQ(LivesManager::getInstance()->getLivesCount(), 1);
    EXPECT_EQ(promptsUp(), 0) << "a rewarded video closes the offer";
}

TEST_F(HomeVideoTest, TheGiftButtonPopsInOnAdReceivedOnceWhenAGiftIsDue) {
    struct Case {
        int level;
        int offeredAt;
        bool due;
    };
    quietArrivals();
    openHome();
    // A gift is due three levels after the last one offered: 2 - 0 and 5 - 3 give 2, too few,
    // while 3 - 0 and 6 - 3 give 3, which is enough.
    for (const Case& row : {Case{2, 0, false}, Case{3, 0, true}, Case{5, 3, false}, Case{6, 3, true}}) {
        SCOPED_TRACE(row.level);
        setLevel(row.level);
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel, row.offeredAt);
        // The button is hidden by hand, since a row with a due gift leaves it visible for the next
        // one.
        home_->getGiftAdButton()->setVisible(false);
        engine::AnalyticsPlugin::instance().clearRecords();
        // Told twice on purpose, as both networks may report a video. The button must appear, and
        // be reported, only once.
        home_->adReceived();
        home_->adReceived();
        advance(0.6f);
        EXPECT_EQ(home_->getGiftAdButton()->isVisible(), row.due);
        EXPECT_EQ(eventCount("HomeWatchGiftAd", "buttonAppear"), row.due ? 1 : 0);
    }
    // On arrival: shown with a video ready and a gift due, hidden at once when the gift is not due.
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    home_->getGiftAdButton()->setVisible(false);
    home_->refreshAdButton();
    EXPECT_TRUE(home_->getGiftAdButton()->isVisible());
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel, 6);
    home_->refreshAdButton();
    EXPECT_FALSE(home_->getGiftAdButton()->isVisible());
}

TEST_F(HomeVideoTest, AGiftOfferClosedWithoutWatchingCountsAsOffered) {
    setLevel(3);
    openWithVideos();
    ASSERT_TRUE(home_->getGiftAdButton()->isVisible());
    // Lets the button finish popping in before it is tapped.
    advance(0.6f);
    tap(home_->getGiftAdButton()->getPosition());
    advance(0.6f);
    auto* offer = shownAlert<ActionAlert>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->getCancelButton()->isVisible());
    tap(centreOf(offer->getCancelButton()));
    advance(1);
    EXPECT_EQ(promptsUp(), 0);
    EXPECT_EQ(eventCount("HomeWatchGiftAd", "alertClosed"), 1);
    EXPECT_EQ(eventCount("HomeWatchGiftAd", "buttonDisappear"), 1);
    EXPECT_FALSE(home_->getGiftAdButton()->isVisible());
    // The level of the offer is stored as 3 although no video was watched, so the gift is due
    // again only at 3 + 3 = 6.
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0), 3);
    EXPECT_FALSE(AdManager::getInstance()->isGiftAdAvailable());
    setLevel(6);
    EXPECT_TRUE(AdManager::getInstance()->isGiftAdAvailable()) << "due again three levels later";
}

TEST_F(HomeVideoTest, TheGiftVideoHoldsItsOfferAndPaysItsRubiesEvenWhenTheOfferHasGone) {
    struct Case {
        const char* name;
        bool rewarded;
        bool offerTakenAway;
        // What this row adds. The loop sums it up in paid, which the checks expect to be 5, 5 and
        // 10 in turn, since the rubies are not reset between rows.
        int rubies;
    };
    setLevel(3);
    openWithVideos();
    int paid = 0;
    for (const Case& row : {Case{"watched", true, false, 5}, Case{"not rewarded", false, false, 0},
                            Case{"offer taken away", true, true, 5}}) {
        SCOPED_TRACE(row.name);
        game_testing::setVideosRewarded(row.rewarded);
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        // Level 3 with the last offer at 0 makes the gift due again after a paid row has spent it.
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel, 0);
        engine::AnalyticsPlugin::instance().clearRecords();
        home_->showWatchGiftAdAlert();
        advance(0.6f);
        auto* offer = shownAlert<ActionAlert>();
        ASSERT_NE(offer, nullptr);
        pressEntry(offer, ActionType::watchGiftAd);
        EXPECT_EQ(eventCount("HomeWatchGiftAd", "watchAd"), 1);
        EXPECT_EQ(eventCount("WatchAd", "giftAd"), 1);
        // While the video plays nothing closes the offer: not the bot, not a tap beside it.
        offer->closeAlert();
        tap({160, 470});
        advance(1);
        ASSERT_EQ(shownAlert<ActionAlert>(), offer);
        // The layer is removed from the tree directly, because closeAlert() has just been shown to
        // have no effect during the video. The payment must therefore not depend on the offer
        // still being there.
        if (row.offerTakenAway)
            ui_testing::topModalLayer(home_)->removeFromParent();
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        paid += row.rubies;
        // Checked right after the clock has moved and before any animation runs. The panel's shown
        // count is compared only after advance(2), once it has caught up.
        EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), paid) << "paid at the answer";
        EXPECT_EQ(storedRubies(), paid) << "and stored with it";
        EXPECT_EQ(eventCount("HomeWatchGiftAd", row.rewarded ? "watchAdSuccess" : "watchAdFail"), 1);
        advance(2);
        EXPECT_EQ(promptsUp(), 0);
        EXPECT_EQ(home_->getRubyNode()->getShownCount(), paid);
        EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0),
                  row.rewarded ? 3 : 0)
            << "a paid gift is spent, one whose video failed is not";
    }
}

// Aims at the short time between the end of the offer and the end of the button, when a tap could
// open a second offer for the same gift.
TEST_F(HomeVideoTest, TheGiftButtonTakesNoTapFromTheMomentItsOfferIsAnswered) {
    struct Case {
        const char* name;
        bool watch;
        int rubies;
    };
    setLevel(3);
    openWithVideos();
    for (const Case& row : {Case{"watched", true, 5}, Case{"declined", false, 0}}) {
        SCOPED_TRACE(row.name);
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel, 0);
        // Adds the negative of the present count to bring the rubies to zero, so the 5 paid in the
        // first row do not show in the second.
        MoneyManager::getInstance()->add(MoneyType::ruby,
                                         -MoneyManager::getInstance()->getCount(MoneyType::ruby));
        passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        home_->refreshAdButton();
        advance(0.6f);
        BaseButton* button = home_->getGiftAdButton();
        ASSERT_TRUE(button->isVisible());
        engine::AnalyticsPlugin::instance().clearRecords();
        tap(button->getPosition());
        advance(0.6f);
        auto* offer = shownAlert<ActionAlert>();
        ASSERT_NE(offer, nullptr);
        if (row.watch) {
            pressEntry(offer, ActionType::watchGiftAd);
            passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        } else {
            tap(centreOf(offer->getCancelButton()));
        }
        // Goes on in steps of 0.02 s and stops at the first one with no prompt left, so the tap
        // below comes as early as possible. The limit of 100 steps, or 2 s, keeps an offer that
        // never closes from hanging the test.
        for (int i = 0; i < 100 && promptsUp() > 0; ++i)
            step(0.02f);
        ASSERT_EQ(promptsUp(), 0);
        // Taps where the button was: a paid gift hid it under the offer, a declined one hides it now.
        if (!row.watch) {
            ASSERT_TRUE(button->isVisible()) << "shrinking away";
        }
        tap(button->getPosition());
        // Long enough for a second tap to land while a declined gift's button may still be
        // shrinking.
        advance(0.1f);
        tap(button->getPosition());
        advance(0.6f);
        EXPECT_EQ(promptsUp(), 0) << "no second offer";
        EXPECT_FALSE(button->isVisible());
        tap(button->getPosition());
        advance(0.6f);
        EXPECT_EQ(promptsUp(), 0);
        EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), row.rubies);
        EXPECT_EQ(eventCount("HomeWatchGiftAd", "buttonDisappear"), 1);
        EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0), 3);
    }
}

TEST_F(HomeVideoTest, AFailedOrMissingGiftVideoLeavesTheGiftOnOffer) {
    struct Case {
        const char* name;
        bool videoReady;
    };
    setLevel(3);
    // The home is opened without openWithVideos(), so no video is ready in the first row.
    quietArrivals();
    openHome();
    game_testing::setVideosRewarded(false);
    for (const Case& row : {Case{"not ready", false}, Case{"failed", true}}) {
        SCOPED_TRACE(row.name);
        if (row.videoReady)
            passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
        ASSERT_EQ(AdManager::getInstance()->isAvailableRewarded(), row.videoReady);
        // Called directly, so the offer can come up even in the row where no video is ready for
        // the button to announce.
        home_->showWatchGiftAdAlert();
        advance(0.6f);
        watchTheGiftVideo();
        advance(1);
        EXPECT_EQ(promptsUp(), 0) << "the offer closes";
        // The stored level stays at 0, unlike after a declined offer: a player who wanted to watch
        // but could not keeps the gift.
        EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0), 0);
        EXPECT_TRUE(AdManager::getInstance()->isGiftAdAvailable());
    }
    // With a video ready again its button offers the gift once more.
    game_testing::setVideosRewarded(true);
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(0.6f);
    ASSERT_TRUE(home_->getGiftAdButton()->isVisible());
    tap(home_->getGiftAdButton()->getPosition());
    advance(0.6f);
    watchTheGiftVideo();
    advance(2);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), RUBY_COUNT::FOR_GIFT_AD);
    // Events are not cleared in this test, so the single report also shows that neither failed
    // attempt took the button away for good.
    EXPECT_EQ(eventCount("HomeWatchGiftAd", "buttonDisappear"), 1);
}

// Where the last step of a daily quest is taken while the home screen is open.
enum class QuestStep { giftVideo, livesVideo, livesVideoAfterItsOffer, wardrobePurchase };

// One way of completing the quest; the name becomes part of the test's name.
struct QuestStepCase {
    const char* name;
    QuestStep step;
};

// Takes its video helpers from HomeVideoTest and adds the step as the parameter.
class HomeQuestProgressTest : public HomeVideoTest, public ::testing::WithParamInterface<QuestStepCase> {};

TEST_P(HomeQuestProgressTest, AQuestCompletedFromTheHomeShowsItsBadgeAndTipAtOnce) {
    const QuestStep step = GetParam().step;
    const DailyQuestType quest =
        step == QuestStep::wardrobePurchase ? DailyQuestType::buyEquipment : DailyQuestType::watchAd;
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    // Starting at 1 leaves the quest one step short: a quest of 3 gets two updates here and the
    // third from the step under test.
    for (int i = 1; i < dailyQuestTypeMaxValue(quest); ++i)
        quests->updateQuest(quest);
    // Level 3 makes the gift due, and zero lives bring out the plus button. Both have to be in
    // place before the home opens.
    setLevel(3);
    if (step == QuestStep::livesVideo || step == QuestStep::livesVideoAfterItsOffer)
        loseAllLives();
    openWithVideos();
    // Every home tip but the quest's is behind the player.
    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::homeTipJson,
                                                     engine::bytesFromString(R"({"homeTips":[1,2,3,4]})"));
    // Done after openWithVideos(), because quietArrivals() inside it settles the tips too and
    // would overwrite a record written earlier. Dropping the manager makes the new record count.
    HomeTipManager::resetInstance();
    advance(0.6f);
    BaseButton* badged = home_->getDailyQuestButton();
    // The label may not exist before a badge is first needed, so null counts as no badge.
    ASSERT_TRUE(badged->getBadgeLabel() == nullptr || !badged->getBadgeLabel()->isVisible());
    switch (step) {
        case QuestStep::giftVideo:
            tap(home_->getGiftAdButton()->getPosition());
            advance(0.6f);
            watchTheGiftVideo();
            break;
        case QuestStep::livesVideo:
        case QuestStep::livesVideoAfterItsOffer: {
            tap(centreOf(home_->getLivesNode()->getPlusButton()));
            advance(0.6f);
            auto* offer = shownAlert<RubyAdAlert>();
            ASSERT_NE(offer, nullptr);
            tap(centreOf(offer->getAdButton()));
            if (step == QuestStep::livesVideoAfterItsOffer) {
                // Takes the offer away while its video plays, so the quest's progress has to reach
                // the home without the alert that started the video.
                offer->closeAlert();
                advance(1);
            }
            break;
        }
        case QuestStep::wardrobePurchase:
            tap(home_->getInventoryButton()->getPosition());
            advance(3);
            ASSERT_NE(director().getRunningScene(), home_);
            // The quest is moved on directly in place of a real purchase while another scene is
            // running. The home can therefore show the badge and the tip only on its return.
            quests->updateQuest(quest);
            dynamic_cast<BaseScene*>(director().getRunningScene())->popAnimated();
            break;
    }
    // Ends the video that the two lives steps have left playing; the gift step has already played
    // its own to the end.
    passClock(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(3);
    ASSERT_TRUE(quests->isQuestCompleted(quest));
    ASSERT_EQ(director().getRunningScene(), home_);
    ASSERT_NE(badged->getBadgeLabel(), nullptr);
    EXPECT_TRUE(badged->getBadgeLabel()->isVisible());
    EXPECT_EQ(badged->getBadgeLabel()->getString(), "1");
    TipHolderNode* tip = shownTip();
    ASSERT_NE(tip, nullptr) << "the quest's tip";
    EXPECT_EQ(dynamic_cast<TextTipNode*>(tip->getTip())->getTextLabel()->getString(),
              LanguageManager::getString("APP_HINT_DAILY_QUEST"));
}

INSTANTIATE_TEST_SUITE_P(Steps, HomeQuestProgressTest,
                         ::testing::Values(QuestStepCase{"GiftVideo", QuestStep::giftVideo},
                                           QuestStepCase{"LivesVideo", QuestStep::livesVideo},
                                           QuestStepCase{"LivesVideoAfterItsOffer",
                                                         QuestStep::livesVideoAfterItsOffer},
                                           QuestStepCase{"WardrobePurchase", QuestStep::wardrobePurchase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeVideoTest, AVideoCoversTheHomeWithItsCountdownAndTakesEveryTouchUntilItEnds) {
    loseAllLives();
    openWithVideos();
    // Far more than full lives cost, so the count staying at 1000 means that the tap did not reach
    // the button and not that the player was too poor.
    MoneyManager::getInstance()->add(MoneyType::ruby, 1000);
    home_->showAddLivesAlert();
    advance(0.6f);
    auto* offer = shownAlert<RubyAdAlert>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(game_testing::videoCoverOn(home_), nullptr);
    tap(centreOf(offer->getAdButton()));
    // The offer's rubies button under the cover buys nothing while the video plays.
    tap(centreOf(offer->getRubyButton()));
    advance(0.5f);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), 1000);
    EXPECT_EQ(shownAlert<RubyAdAlert>(), offer);

    VideoCoverNode* cover = game_testing::videoCoverOn(home_);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(home_->getChildren().back(), cover) << "drawn over the offer";
    EXPECT_EQ(cover->getBoundingBox(), engine::Rect(engine::Vec2(), director().getVisibleSize()));
    EXPECT_EQ(cover->getTitleLabel()->getString(), LanguageManager::getString("VIDEO_COVER_TITLE"));
    struct Moment {
        // Seconds since the moment before, not since the start of the video.
        double passed;
        const char* shown;
    };
    // The seconds left are rounded up. Of 5 s, 1.5 passed leave 3.5, shown as 4; 2 more leave 1.5,
    // shown as 2; 0.6 more leave 0.9, shown as 1. The half second of advance() above does not
    // count, as it leaves the video's clock alone.
    for (const Moment& moment : {Moment{0, "5"}, Moment{1.5, "4"}, Moment{2, "2"}, Moment{0.6, "1"}}) {
        passClock(moment.passed);
        EXPECT_EQ(cover->getSecondsLabel()->getString(), moment.shown);
    }
    // The last 0.9 s bring the total to exactly 5, the length of the video.
    passClock(0.9);
    advance(0.6f);
    EXPECT_EQ(game_testing::videoCoverOn(home_), nullptr) << "gone with the video";
    EXPECT_EQ(LivesManager::getInstance()->getLivesCount(), 1);
}

TEST_F(HomeSceneTest, TheRiseToTheTopOfTheExercisesPaysFiveRubiesOnceAndStoresThemAtOnce) {
    // Steps down from the top before the home opens, so there is a rise left to make.
    ExercisesManager::getInstance()->changeLevel(-1);
    quietArrivals();
    openHome();
    MoneyManager* money = MoneyManager::getInstance();
    // The character's position is its lower left corner, so half its width and height are added to
    // tap the middle.
    const auto touchCharacter = [this] {
        tap(home_->getCharacter()->getPosition() +
            engine::Vec2(CharacterNode::WIDTH / 2, CharacterNode::HEIGHT / 2));
    };
    // Five touches are one short of the rise; the sixth, made on its own below, completes it.
    for (int touch = 0; touch < 5; ++touch) {
        touchCharacter();
        advance(0.55f);
    }
    EXPECT_EQ(money->getCount(MoneyType::ruby), 0);
    // The result is dropped: the call clears the sounds played so far, so the next one lists only
    // those of the sixth touch.
    playedSounds();
    touchCharacter();
    EXPECT_EQ(ExercisesManager::getInstance()->getLevel(), EXERCISES::MAX_LEVEL);
    EXPECT_EQ(money->getCount(MoneyType::ruby), 5);
    EXPECT_EQ(storedRubies(), 5) << "stored when paid, not when the flight lands";
    const std::vector<std::string> sounds = playedSounds();
    EXPECT_NE(
        std::find(sounds.begin(), sounds.end(), soundTypeFilename(SoundType::characterExercisesMaxLevel)),
        sounds.end());
    // The money is already 5 while the panel still shows 0, since the panel counts the rubies only
    // when their flight has ended.
    EXPECT_EQ(home_->getRubyNode()->getShownCount(), 0);
    advance(1.1f);
    EXPECT_TRUE(home_->getCharacter()->getSayNode()->isVisible());
    EXPECT_EQ(home_->getRubyNode()->getShownCount(), 5) << "the panel counts them when they land";

    // Reports that leave the level at the top pay nothing more; a fall and a new rise pay again.
    ExercisesManager::getInstance()->refresh();
    // At the top a further step up is no rise, so it must pay nothing.
    ExercisesManager::getInstance()->changeLevel(+1);
    advance(3);
    touchCharacter();
    EXPECT_EQ(money->getCount(MoneyType::ruby), 5);
    // Down and up again is a new rise, which brings the 5 rubies to 10.
    ExercisesManager::getInstance()->changeLevel(-1);
    ExercisesManager::getInstance()->changeLevel(+1);
    EXPECT_EQ(money->getCount(MoneyType::ruby), 10);
}

TEST_F(HomeSceneTest, TheIdleTurnRestsAfterATouchAndWhileAnAlertIsUp) {
    quietArrivals();
    openHome();
    CharacterNode* character = home_->getCharacter();
    // The arrival started the 5 s tick; a touch just before it makes it pass.
    tap(character->getPosition() + engine::Vec2(CharacterNode::WIDTH / 2, CharacterNode::HEIGHT / 2));
    advance(4.8f);
    EXPECT_FALSE(character->getSayNode()->isVisible());
    advance(5);
    EXPECT_TRUE(character->getSayNode()->isVisible()) << "the next tick speaks";
    tap(home_->getCoinsNode()->getPosition() + engine::Vec2(10, 10));
    advance(0.6f);
    ASSERT_EQ(promptsUp(), 1) << "the coins panel's alert";
    // More than two ticks of 5 s pass, so the silence cannot be down to a tick that just had not
    // come yet.
    advance(11);
    EXPECT_FALSE(character->getSayNode()->isVisible())
        << "the speech ended and no idle turn came under the alert";
    shownAlert<BaseAlert>()->closeAlert();
    // Longer than one tick, so an idle turn must fall into it now that the alert is gone.
    advance(5.5f);
    EXPECT_TRUE(character->getSayNode()->isVisible());

    // A tick that comes while the screen slides away says nothing, so no speech waits for the return.
    advance(2.1f);
    ASSERT_FALSE(character->getSayNode()->isVisible());
    home_->pushScene(game_testing::PlainScene::create());
    advance(2.5f);
    dynamic_cast<BaseScene*>(director().getRunningScene())->popAnimated();
    advance(1.5f);
    ASSERT_EQ(director().getRunningScene(), home_);
    EXPECT_FALSE(character->getSayNode()->isVisible());
}

TEST_F(HomeSceneTest, TheWardrobeAndTheRulesArePushedAndPopBack) {
    quietArrivals();
    openHome();
    // Each round ends back on the home, so the second button is tapped from the same state as the
    // first.
    for (MovableButton* button : {home_->getInventoryButton(), home_->getRulesButton()}) {
        tap(button->getPosition());
        advance(3);
        auto* pushed = dynamic_cast<BaseScene*>(director().getRunningScene());
        ASSERT_NE(pushed, home_);
        EXPECT_EQ(pushed->getSceneType(),
                  button == home_->getRulesButton() ? SceneType::rules : SceneType::inventory);
        pushed->popAnimated();
        advance(3);
        EXPECT_EQ(director().getRunningScene(), home_);
    }
    // Neither button may go by way of opening a level.
    EXPECT_EQ(level_, nullptr);
}

}  // namespace
