/*
 * Drives an AdManager against two simulated video networks and checks which one plays, what the
 * caller is told, what gets logged and what becomes of the music. A test usually calls start(),
 * which stores a consent choice, rebuilds plugins and manager and lets the first loads finish,
 * then asks for a video and moves time by hand. advance() moves the manual clock and drains the
 * main-thread queue, while settleMusic() steps the scheduler, so videos and music fades progress
 * separately. Results come from shared singletons, reset around each test, and from analytics
 * records, which start() and startMusic() clear so that only later events count.
 */
#include "game/words/services/AdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "engine/scene/Scene.h"
#include "game/app/DebugLog.h"
#include "game/app/GameDataType.h"
#include "game/app/SoundManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/words/services/GDPRManager.h"
#include "tests/game/support/GameTestEnvironment.h"
#include "tests/game/support/VideoNetworks.h"

namespace {

// Counts calls instead of reacting to them, so a listener registered twice can be told from one
// registered once.
class RecordingListener : public AdManagerListener {
  public:
    void adReceived() override { ++told; }
    int told = 0;
};

// Both simulated networks of the test's own, a manual clock that moves their timelines, and the music on a
// recording audio back end.
class AdManagerTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed before the resets and the new sound manager, so that whatever they create
        // already runs on the test's time.
        engine::Clock::instance().setSource(clock_);
        engine::Director::getInstance()->reset();
        GDPRManager::resetInstance();
        DailyQuestManager::resetInstance();
        UserInfoManager::resetInstance();
        for (const char* file : {"music_home.ogg", "music_game.ogg", "music_task_boss.ogg"})
            writeResource(file, "sound");
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        // Ownership moves to AudioEngine on the next line; the raw pointer stays usable until
        // TearDown installs another engine.
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        SoundManager::resetInstance();
    }
    void TearDown() override {
        // The manager goes first, while the plugins and singletons it works with still exist.
        manager_.reset();
        SoundManager::resetInstance();
        engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
        DailyQuestManager::resetInstance();
        UserInfoManager::resetInstance();
        GDPRManager::resetInstance();
        engine::Director::getInstance()->reset();
        engine::Clock::instance().setSource(nullptr);
        GameTest::TearDown();
    }

    // Starts the manager with the stored consent and lets both networks load their first video.
    void start(bool personalized, engine::SimulatedVideoNetwork::Options adMobOptions = {},
               engine::SimulatedVideoNetwork::Options unityOptions = {}) {
        // Both values must be stored before load(), so that the manager built below starts with
        // the consent the test asked for.
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 1);
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::gdprPersonalized,
                                                        personalized ? 1 : 0);
        GDPRManager::getInstance()->load();
        // A manager left from an earlier start() must go before the plugins it refers to are
        // replaced on the next lines; tests that loop over cases call start() once per case.
        manager_.reset();
        adMob_ = std::make_unique<engine::AdMobPlugin>();
        unityAds_ = std::make_unique<engine::UnityAdsPlugin>();
        // Set before the manager exists, so the options already hold for the first load.
        adMob_->setOptions(adMobOptions);
        unityAds_->setOptions(unityOptions);
        manager_ = std::make_unique<AdManager>(*adMob_, *unityAds_);
        // Long enough for a default load; a test that sets loadSeconds to 5 is still loading when
        // start() returns.
        advance(2);
        engine::AnalyticsPlugin::instance().clearRecords();
    }
    // The clock moves before the queue is drained, so queued work runs at the new time. advance(0)
    // moves no time and only gives the queue another turn.
    void advance(double seconds) {
        clock_->advanceSeconds(seconds);
        engine::MainThreadQueue::instance().drain();
    }
    // Plays a video to its end; answers what each call of the callback said.
    std::vector<bool> watch() {
        // Keeps each answer rather than the last one, so comparing with a one-element vector also
        // proves that the callback ran exactly once.
        std::vector<bool> answers;
        manager_->watchRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
        settleMusic();
        // Sampled once the fades are over but before the clock moves, so the video is still on the
        // screen.
        musicDuringVideo_ = musicPlaying();
        advance(0);
        advance(engine::SimulatedVideoNetwork::kVideoSeconds);
        advance(0);
        settleMusic();
        return answers;
    }
    // Lets every fade of the music run to its end.
    static void settleMusic() {
        for (int step = 0; step < 6; ++step)
            engine::Director::getInstance()->getScheduler()->update(0.1f);
    }
    // Music is recognised as a looping instance; a sound that plays once does not count.
    bool musicPlaying() const {
        for (const auto& [id, instance] : audio_->playing()) {
            if (instance.loop)
                return true;
        }
        return false;
    }
    // Starts the home music with the switch as given (stored only when off).
    void startMusic(bool on) {
        if (!on)
            SoundManager::getInstance()->setMusicOn(false);
        SoundManager::getInstance()->playMusic(SoundType::musicHome);
        settleMusic();
        engine::AnalyticsPlugin::instance().clearRecords();
    }
    // The default of -1 tells a switch that was never stored from a stored 0 or 1.
    static int storedMusicSwitch() {
        return UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::musicOn, -1);
    }
    // Joins category, action and label with spaces, so an event with an empty label gives a line
    // that ends in a space.
    static std::vector<std::string> eventLines() {
        std::vector<std::string> lines;
        for (const auto& event : events())
            lines.push_back(event.category + " " + event.action + " " + event.label);
        return lines;
    }
    // The two networks' timelines run in no promised order.
    static std::vector<std::string> sortedEventLines() {
        std::vector<std::string> lines = eventLines();
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // start() does not reset this count, so it adds up over the cases of one test.
    static int adsWatchedToday() {
        return DailyQuestManager::getInstance()->getValue(DailyQuestType::watchAd);
    }

    std::shared_ptr<engine::ManualClockSource> clock_ =
        std::make_shared<engine::ManualClockSource>(1784548800000, 1000 * 1000);
    std::unique_ptr<engine::AdMobPlugin> adMob_;
    std::unique_ptr<engine::UnityAdsPlugin> unityAds_;
    // Declared after the plugins, so it is destroyed before them.
    std::unique_ptr<AdManager> manager_;
    engine::RecordingAudioEngine* audio_ = nullptr;
    // Starts as true, so that a check for silence cannot pass before watch() has taken its sample.
    bool musicDuringVideo_ = true;
};

// Builds its own plugins and manager instead of calling start(), because the restriction flags and
// the lack of a video must be checked before any time has passed.
TEST_F(AdManagerTest, ConsentChoosesTheFirstNetworkAndTheirGdprFlag) {
    for (bool personalized : {true, false}) {
        SCOPED_TRACE(personalized ? "personalised" : "not personalised");
        engine::AdMobPlugin adMob;
        engine::UnityAdsPlugin unityAds;
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, 1);
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::gdprPersonalized,
                                                        personalized ? 1 : 0);
        GDPRManager::getInstance()->load();
        AdManager manager(adMob, unityAds);
        EXPECT_EQ(adMob.gdprRestricted(), !personalized);
        EXPECT_EQ(unityAds.gdprRestricted(), !personalized);
        EXPECT_EQ(adMob.autoCacheDelay(), 60);
        EXPECT_FALSE(manager.isAvailableRewarded());
        advance(2);
        ASSERT_TRUE(manager.isAvailableRewarded());
        manager.watchRewardedVideo([](bool) {});
        // Both networks had the same two seconds to load, so consent decides: AdMob plays with
        // personalised ads, Unity Ads without.
        EXPECT_EQ(adMob.isShowingVideo(), personalized);
        EXPECT_EQ(unityAds.isShowingVideo(), !personalized);
        advance(engine::SimulatedVideoNetwork::kVideoSeconds);
        advance(0);
    }
}

TEST_F(AdManagerTest, AdMobRewardOrNoRewardWithTheMusicRestored) {
    struct Case {
        bool closeWithoutReward;
        bool musicBefore;
        bool rewarded;
        std::string shownLabel;
    };
    const std::vector<Case> cases = {
        {false, true, true, "reward"},
        {true, true, false, "noReward"},
        {false, false, true, "reward"},  // last: it stores the switch off
    };
    int quests = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shownLabel + (entry.musicBefore ? " music on" : " music off"));
        // The new instance keeps the previous case's sound manager state out of this one.
        SoundManager::resetInstance();
        start(true, {.closeWithoutReward = entry.closeWithoutReward});
        startMusic(entry.musicBefore);
        EXPECT_EQ(musicPlaying(), entry.musicBefore);
        EXPECT_EQ(watch(), std::vector<bool>{entry.rewarded});
        EXPECT_FALSE(musicDuringVideo_);
        // Holds both ways: music that played comes back, and music that was off is not started by
        // the end of the video.
        EXPECT_EQ(musicPlaying(), entry.musicBefore);
        EXPECT_EQ(SoundManager::getInstance()->getMusicOn(), entry.musicBefore);
        // With music on nothing is ever stored, so the default -1 comes back; the 0 of the last
        // case was stored by startMusic(false) and not by the video.
        EXPECT_EQ(storedMusicSwitch(), entry.musicBefore ? -1 : 0) << "the video never stores the switch";
        // Only a rewarded video counts for the quest, so the expected total runs 1, 1, 2 over the
        // three cases.
        quests += entry.rewarded ? 1 : 0;
        EXPECT_EQ(adsWatchedToday(), quests);
        EXPECT_EQ(eventLines(),
                  (std::vector<std::string>{"AdMob show rewarded", "AdMob shown " + entry.shownLabel}));
    }
}

TEST_F(AdManagerTest, UnityAdsAnswersTrueOnlyForACompletedVideo) {
    int quests = 0;
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "completed");
        // Consent without personalisation puts Unity Ads first, so the option that matters is the
        // one in the second set.
        start(false, {}, {.closeWithoutReward = skipped});
        startMusic(true);
        EXPECT_EQ(watch(), std::vector<bool>{!skipped});
        EXPECT_FALSE(musicDuringVideo_);
        EXPECT_TRUE(musicPlaying());
        // The total is 1 after the completed video and stays 1 after the skipped one.
        quests += skipped ? 0 : 1;
        EXPECT_EQ(adsWatchedToday(), quests);
        EXPECT_EQ(eventLines(), std::vector<std::string>{"UnityAds show rewardedVideo"});
    }
}

TEST_F(AdManagerTest, NoVideoReadyAnswersFalseAtOnceAndTouchesNothing) {
    start(true, {.neverReady = true}, {.neverReady = true});
    startMusic(true);
    // Drops the calls made by starting the music, so the empty list below speaks for the refused
    // request alone.
    audio_->clearCalls();
    std::vector<bool> answers;
    manager_->watchRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
    // No time has passed since the request, so the answer must have come from inside the call
    // itself.
    EXPECT_EQ(answers, std::vector<bool>{false});
    settleMusic();
    EXPECT_TRUE(audio_->calls().empty()) << "the music is not touched";
    EXPECT_TRUE(events().empty());
}

TEST_F(AdManagerTest, ASecondVideoWhileOneIsPlayingIsRefusedAndEachCallerHearsOnce) {
    start(true);
    startMusic(true);
    std::vector<bool> first;
    std::vector<bool> second;
    manager_->watchRewardedVideo([&first](bool rewarded) { first.push_back(rewarded); });
    manager_->watchRewardedVideo([&second](bool rewarded) { second.push_back(rewarded); });
    // Refused inside the call, before the first video has ended; the first caller's answer is
    // still to come.
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(unityAds_->isShowingVideo()) << "the other network stays off the screen";
    advance(0);
    advance(engine::SimulatedVideoNetwork::kVideoSeconds);
    // Runs on far past the end, so that a repeated answer to either caller would show up in the
    // vectors.
    advance(100);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    settleMusic();
    EXPECT_TRUE(musicPlaying());
}

TEST_F(AdManagerTest, AVideoWhoseEndNeverComesFailsAfterTheBoundAndFreesTheNextOne) {
    start(true, {.neverEnds = true});
    startMusic(true);
    std::vector<bool> first;
    manager_->watchRewardedVideo([&first](bool rewarded) { first.push_back(rewarded); });
    // Stops one second short of the bound, where there must be no answer yet; the next second
    // reaches it exactly and brings the failure.
    advance(AdManager::VIDEO_END_TIMEOUT_SECONDS - 1);
    EXPECT_TRUE(first.empty());
    advance(1);
    EXPECT_EQ(first, std::vector<bool>{false});
    settleMusic();
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(eventLines().back(), "Error rewardedVideoTimeout ");

    std::vector<bool> second;
    manager_->watchRewardedVideo([&second](bool rewarded) { second.push_back(rewarded); });
    EXPECT_TRUE(second.empty()) << "the next video plays";
    // Consent puts AdMob first, but its video has still not ended, so the next one comes from
    // Unity Ads.
    EXPECT_TRUE(unityAds_->isShowingVideo());
    advance(0);
    advance(engine::SimulatedVideoNetwork::kVideoSeconds);
    advance(0);
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_EQ(first, std::vector<bool>{false}) << "answered once";
}

TEST_F(AdManagerTest, ListenersHearEveryLoadedAdOncePerRegistration) {
    RecordingListener twice;
    RecordingListener once;
    // Two of the five loading seconds pass inside start(), so the listeners are added before any
    // ad arrives and advance(3) completes both loads.
    start(true, {.loadSeconds = 5}, {.loadSeconds = 5});
    manager_->addListener(&twice);
    manager_->addListener(&once);
    manager_->addListener(&twice);
    advance(3);
    EXPECT_EQ(twice.told, 4) << "two networks, two registrations";
    EXPECT_EQ(once.told, 2);
    EXPECT_EQ(sortedEventLines(),
              (std::vector<std::string>{"AdMob received rewarded", "UnityAds received rewardedVideo"}));

    // Takes away one of the two registrations, so this listener is still told once per ad. The
    // second removal of the other listener finds no registration left and must do no harm.
    manager_->removeListener(&twice);
    manager_->removeListener(&once);
    manager_->removeListener(&once);
    watch();
    advance(60);
    // One more load with one registration left makes 4 + 1 = 5; if removal had failed, it would be
    // 6.
    EXPECT_EQ(twice.told, 5) << "the AdMob ad cached again after its video";
    EXPECT_EQ(once.told, 2);
}

TEST_F(AdManagerTest, LoadErrorsAreReported) {
    engine::AdMobPlugin adMob;
    engine::UnityAdsPlugin unityAds;
    adMob.setOptions({.failToLoad = true});
    unityAds.setOptions({.failToLoad = true});
    std::vector<std::string> logged;
    // The sink writes to a local vector, so it is taken out again before the test ends. It is set
    // before the manager is built, to catch messages from the first load on.
    setDebugLogSink([&logged](const std::string&, const std::string& text) { logged.push_back(text); });
    AdManager manager(adMob, unityAds);
    advance(2);
    setDebugLogSink(nullptr);
    std::sort(logged.begin(), logged.end());
    // Stops the test here if a message is missing, since the lines below index both entries.
    ASSERT_EQ(logged.size(), 2u);
    // rfind with position 0 only matches at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(logged[0].rfind("=== AdMobHelper Receive Error rewarded, ", 0), 0u) << logged[0];
    EXPECT_EQ(logged[1].rfind("=== UnityAdsHelper Receive Error 1, ", 0), 0u) << logged[1];
    auto lines = sortedEventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("AdMob receiveError ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("UnityAds receiveError ", 0), 0u) << lines[1];
    EXPECT_FALSE(manager.isAvailableRewarded());
}

TEST_F(AdManagerTest, AVideoEndingAfterTheManagerIsGoneIsHarmless) {
    start(true);
    std::vector<bool> answers;
    manager_->watchRewardedVideo([&answers](bool rewarded) { answers.push_back(rewarded); });
    // The plugins outlive the manager, so the video still runs to its end; the waiting caller is
    // then never answered.
    manager_.reset();
    advance(0);
    advance(engine::SimulatedVideoNetwork::kVideoSeconds);
    EXPECT_TRUE(answers.empty());
}

TEST_F(AdManagerTest, TheCoverStandsOnWhicheverSceneRunsUntilTheVideoEndsOrTimesOut) {
    struct Case {
        const char* name;
        bool neverEnds;
        double endsAfter;
    };
    for (const Case& c : {Case{"ends", false, engine::SimulatedVideoNetwork::kVideoSeconds},
                          Case{"never ends", true, AdManager::VIDEO_END_TIMEOUT_SECONDS}}) {
        SCOPED_TRACE(c.name);
        start(true, {.neverEnds = c.neverEnds});
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* first = engine::Scene::create();
        director->runWithScene(first);
        manager_->watchRewardedVideo([](bool) {});
        VideoCoverNode* cover = game_testing::videoCoverOn(first);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->getLocalZOrder(), VideoCoverNode::kZOrder);

        // A scene that replaces the first while the video plays gets the cover.
        engine::Scene* second = engine::Scene::create();
        director->replaceScene(second);
        director->step(0);
        ASSERT_EQ(director->getRunningScene(), second);
        // Compares pointers: the same cover node moves to the new scene, not a second one made for
        // it.
        EXPECT_EQ(game_testing::videoCoverOn(second), cover);
        // One second before the end, or before the timeout in the other case, the cover must still
        // stand; the last second removes it.
        advance(c.endsAfter - 1);
        director->step(0);
        EXPECT_EQ(game_testing::videoCoverOn(second), cover);
        advance(1);
        EXPECT_EQ(game_testing::videoCoverOn(second), nullptr);
        // Leaves no running scene behind for the next case.
        director->reset();
    }
}

TEST_F(AdManagerTest, GiftVideoComesThreeLevelsAfterTheLastOffer) {
    start(true);
    GameData* record = UserInfoManager::getInstance()->gameData();
    // With no offer stored, the count starts from level 0, so level 3 is the first with a gift
    // video.
    const std::vector<std::pair<int, bool>> fresh = {{1, false}, {2, false}, {3, true}};
    for (const auto& [level, available] : fresh) {
        record->setInt(GameDataType::level, level);
        EXPECT_EQ(manager_->isGiftAdAvailable(), available) << level;
    }
    // An offer at level 7 moves the next one to 7 + 3 = 10, so level 9 is still too early.
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel, 7);
    const std::vector<std::pair<int, bool>> afterSeven = {{9, false}, {10, true}};
    for (const auto& [level, available] : afterSeven) {
        record->setInt(GameDataType::level, level);
        EXPECT_EQ(manager_->isGiftAdAvailable(), available) << level;
    }
    // The loop left the player at level 10, which is stored as the level of the last offer, so the
    // gift video is unavailable again at once.
    manager_->giftAdWasOffered();
    EXPECT_EQ(UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0), 10);
    EXPECT_FALSE(manager_->isGiftAdAvailable());
}

}  // namespace
