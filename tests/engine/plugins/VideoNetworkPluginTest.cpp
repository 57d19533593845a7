/*
 * Drives two simulated video ad plug-ins through loading, showing, rewarding and closing on a
 * manual clock. Each fixture is itself the listener and turns callbacks into short strings through
 * heard(), which also checks that they came from a frame's drain. Tests move time with advance()
 * and then compare the record through takeCalls(), which empties it, so a comparison covers just
 * the calls since the previous one.
 */
#include <gtest/gtest.h>

#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "tests/engine/plugins/PluginTestSupport.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class AdMobPluginTest : public testing::PluginTestBase, public AdMobListener {
  protected:
    void SetUp() override {
        // The manual clock has to be in place before a test calls init(), because load delays are
        // measured on it.
        PluginTestBase::SetUp();
        adMob_.setListener(this);
    }
    void onAdLoaded(const std::string& name) override { heard("loaded " + name); }
    void onAdLoadError(const std::string& name, const std::string& message) override {
        // Only the presence of a message is recorded, so its wording can change without breaking a
        // test.
        heard("loadError " + name + (message.empty() ? " without message" : ""));
    }
    void onAdShown(const std::string& name) override { heard("shown " + name); }
    void onRewarded(const std::string& name, const std::string& currency, double amount) override {
        heard("rewarded " + name + " " + currency + " " + std::to_string(static_cast<int>(amount)));
    }
    void onAdDismissed(const std::string& name) override { heard("dismissed " + name); }

    void startWith(const SimulatedVideoNetwork::Options& options) {
        adMob_.setOptions(options);
        adMob_.setGdprRestricted(true);
        adMob_.init();
        // The first load still takes 2 s; the 60 s run from the close of a video to the next load.
        adMob_.setAutoCacheDelay(60);
    }

    AdMobPlugin adMob_;
};

TEST_F(AdMobPluginTest, TheAdBecomesReadyAfterItsCacheDelayAndStartsOnce) {
    startWith({});
    // A repeated init() must not plan a second load, which would show up below as another "loaded
    // rewarded".
    adMob_.init();
    EXPECT_TRUE(adMob_.isStarted());
    EXPECT_TRUE(adMob_.gdprRestricted());
    frame();
    advance(1.9);
    EXPECT_FALSE(adMob_.isAvailable("rewarded"));
    EXPECT_EQ(takeCalls(), Calls{});
    // 1.9 + 0.1 reaches the 2 s load delay exactly.
    advance(0.1);
    EXPECT_EQ(takeCalls(), Calls{"loaded rewarded"});
    EXPECT_TRUE(adMob_.isAvailable("rewarded"));
    EXPECT_FALSE(adMob_.isAvailable("interstitial"));
    // A unit that stays ready is not announced again, however long it waits.
    advance(100);
    EXPECT_EQ(takeCalls(), Calls{});
}

TEST_F(AdMobPluginTest, AResetNetworkForgetsItsVideosAndWhatItPlannedUntilItStartsAgain) {
    startWith({.closeWithoutReward = true});
    advance(2);
    ASSERT_TRUE(adMob_.show("rewarded"));
    // This discards the load. The shown call is still waiting for a frame, so reset() has to drop
    // it together with the video's end.
    takeCalls();
    adMob_.reset();
    EXPECT_FALSE(adMob_.isStarted());
    EXPECT_FALSE(adMob_.isShowingVideo());
    EXPECT_FALSE(adMob_.gdprRestricted());
    EXPECT_FALSE(adMob_.options().closeWithoutReward);
    advance(100);
    EXPECT_EQ(takeCalls(), Calls{}) << "the playing video's end was dropped";
    EXPECT_FALSE(adMob_.isAvailable("rewarded"));

    adMob_.init();
    advance(2);
    EXPECT_EQ(takeCalls(), Calls{"loaded rewarded"});
    ASSERT_TRUE(adMob_.show("rewarded"));
    // No frame ran since show(), so this single drain delivers all three calls, and their order
    // matters. The reward is back because reset() cleared closeWithoutReward.
    advance(5);
    EXPECT_EQ(takeCalls(), (Calls{"shown rewarded", "rewarded rewarded reward 1", "dismissed rewarded"}));
}

TEST_F(AdMobPluginTest, AShownVideoCoversTheScreenForFiveSecondsThenRewardsAndCloses) {
    startWith({});
    advance(2);
    takeCalls();
    ASSERT_TRUE(adMob_.show("rewarded"));
    EXPECT_TRUE(adMob_.isShowingVideo());
    EXPECT_EQ(adMob_.showingUnit(), "rewarded");
    EXPECT_DOUBLE_EQ(adMob_.videoSecondsLeft(), 5.0);
    EXPECT_FALSE(adMob_.isAvailable("rewarded"));
    // A second show() during a video is refused and leaves the running one alone.
    EXPECT_FALSE(adMob_.show("rewarded"));
    EXPECT_EQ(takeCalls(), Calls{}) << "nothing is reported from inside show()";

    frame();
    EXPECT_EQ(takeCalls(), Calls{"shown rewarded"});
    advance(2.5);
    EXPECT_DOUBLE_EQ(adMob_.videoSecondsLeft(), 2.5);
    // 2.5 + 2.499 = 4.999 s, one millisecond before the end, so the video must still be up.
    advance(2.499);
    EXPECT_TRUE(adMob_.isShowingVideo());
    EXPECT_EQ(takeCalls(), Calls{});
    advance(0.001);
    EXPECT_EQ(takeCalls(), (Calls{"rewarded rewarded reward 1", "dismissed rewarded"}));
    EXPECT_FALSE(adMob_.isShowingVideo());
    EXPECT_EQ(adMob_.videoSecondsLeft(), 0);

    // The wait counts from the close: nothing is ready at 59.9 s, and the load arrives at 60 s.
    advance(59.9);
    EXPECT_FALSE(adMob_.isAvailable("rewarded"));
    advance(0.1);
    EXPECT_EQ(takeCalls(), Calls{"loaded rewarded"});
}

TEST_F(AdMobPluginTest, OptionsMakeTheNetworkFailOrCloseWithoutReward) {
    struct Case {
        const char* name;
        SimulatedVideoNetwork::Options options;
        Calls afterLoad;
        bool shows;
        Calls afterVideo;
    };
    const Case cases[] = {
        {"neverReady", {.neverReady = true}, {}, false, {}},
        {"failToLoad", {.failToLoad = true}, {"loadError rewarded"}, false, {}},
        {"closeWithoutReward",
         {.closeWithoutReward = true},
         {"loaded rewarded"},
         true,
         {"shown rewarded", "dismissed rewarded"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each row gets a fresh network, so no state carries over. The fixture's own adMob_ is
        // never started here and adds no calls to the record.
        AdMobPlugin network;
        network.setListener(this);
        network.setOptions(entry.options);
        network.init();
        // Far beyond the 2 s load delay, so an empty record means the ad never loads rather than
        // that it is late.
        advance(1000);
        EXPECT_EQ(takeCalls(), entry.afterLoad);
        EXPECT_EQ(network.isAvailable("rewarded"), entry.shows);
        EXPECT_EQ(network.show("rewarded"), entry.shows);
        // Delivers the shown call before time moves; for a refused show() there is nothing to
        // deliver.
        frame();
        advance(5);
        EXPECT_EQ(takeCalls(), entry.afterVideo);
    }
}

class UnityAdsPluginTest : public testing::PluginTestBase, public UnityAdsListener {
  protected:
    void SetUp() override {
        PluginTestBase::SetUp();
        unity_.setListener(this);
    }
    void onUnityAdsReady(const std::string& placement) override { heard("ready " + placement); }
    void onUnityAdsError(int error, const std::string& message) override {
        heard("error " + std::to_string(error) + (message.empty() ? " without message" : ""));
    }
    void onUnityAdsStart(const std::string& placement) override { heard("start " + placement); }
    void onUnityAdsFinish(const std::string& placement, int state) override {
        // The state is kept as a number: the tests expect 2 for a video played to its end and 1
        // for one closed without reward.
        heard("finish " + placement + " " + std::to_string(state));
    }

    UnityAdsPlugin unity_;
};

TEST_F(UnityAdsPluginTest, APlacementPlaysToCompletionAndIsReadyAgainLater) {
    unity_.setGdprRestricted(false);
    unity_.init();
    EXPECT_FALSE(unity_.gdprRestricted());
    advance(2);
    EXPECT_EQ(takeCalls(), Calls{"ready rewardedVideo"});
    EXPECT_TRUE(unity_.isReady("rewardedVideo"));
    EXPECT_FALSE(unity_.isReady("rewarded"));
    // An unknown placement is refused without a callback, as the next comparison holds only the
    // start of "rewardedVideo".
    EXPECT_FALSE(unity_.show("rewarded"));

    ASSERT_TRUE(unity_.show("rewardedVideo"));
    frame();
    EXPECT_EQ(takeCalls(), Calls{"start rewardedVideo"});
    EXPECT_TRUE(unity_.isShowingVideo());
    advance(5);
    EXPECT_EQ(takeCalls(), Calls{"finish rewardedVideo 2"});
    EXPECT_FALSE(unity_.isReady("rewardedVideo"));
    // With no auto-cache delay set, the next load comes 2 s after the close.
    advance(2);
    EXPECT_EQ(takeCalls(), Calls{"ready rewardedVideo"});
}

TEST_F(UnityAdsPluginTest, ASkippedVideoFinishesWithStateOneAndALoadFailureReportsAnError) {
    // loadSeconds replaces the 2 s load delay, hence the 3 s step after init().
    unity_.setOptions({.closeWithoutReward = true, .loadSeconds = 3});
    unity_.init();
    advance(3);
    ASSERT_TRUE(unity_.show("rewardedVideo"));
    advance(5);
    // Nothing was taken since init(), so the record holds the whole run from load to finish.
    EXPECT_EQ(takeCalls(), (Calls{"ready rewardedVideo", "start rewardedVideo", "finish rewardedVideo 1"}));

    // unity_ still reports to the same listener, so the step below must stay shorter than its next
    // load, or a "ready rewardedVideo" would join the error.
    UnityAdsPlugin failing;
    failing.setListener(this);
    failing.setOptions({.failToLoad = true});
    failing.init();
    advance(2);
    EXPECT_EQ(takeCalls(), Calls{"error 1"});
    EXPECT_FALSE(failing.isReady("rewardedVideo"));
}

}  // namespace
}  // namespace engine
