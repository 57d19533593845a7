/*
 * Checks an automatic player that asks for hints, enters words and answers alerts, run against
 * fakes in simulated time. The fixture hands the shared Walker a fake game and scene whose calls
 * land in one log, and the tests compare that log, usually cleared between phases, with the calls
 * they expect. Time moves only when a test steps the director, so a test can look just before and
 * just after a delay. The walker has to be set up and turned on before it reacts, and since it
 * outlives each fixture, the tear-down turns it off and takes its game away.
 */
#include "game/play/Walker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "game/app/DebugLog.h"
#include "game/app/NodeTag.h"
#include "game/play/EnteredWordsSnapshot.h"
#include "game/play/WalkerAlertProtocol.h"
#include "game/play/WalkerTipHolderNodeProtocol.h"
#include "tests/game/play/walker/WalkerFakes.h"

namespace {

using namespace walker_testing;

class WalkerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // 2026-07-20 09:05:07 UTC.
        clock_ = std::make_shared<engine::ManualClockSource>(int64_t{1784538307} * 1000, 1000);
        // The time of day is fixed because the statistics block prints it: the won-level test
        // expects 09:05:07, which also depends on the zone being UTC.
        engine::Clock::instance().setSource(clock_);
        director().reset();
        scene_ = FakeLevelScene::create();
        scene_->log = &log_;
        game_.scene = scene_;
        game_.log = &log_;
        director().runWithScene(scene_);
        // A frame of zero length runs the director once with the new scene before the walker gets
        // its game, without using up simulated time.
        director().step(0);
        walker()->setGame(&game_);
        // The sink joins tag and text with a colon, so a text that itself opens with the tag shows
        // it twice. It captures this fixture, so TearDown must remove it before the fixture is
        // gone.
        setDebugLogSink([this](const std::string& tag, const std::string& text) {
            logged_.push_back(tag + ": " + text);
        });
    }

    void TearDown() override {
        // The walker is turned off while its game and scene still exist; only then is the pointer
        // to game_, a member of this fixture, taken away.
        walker()->turnOn(false);
        walker()->setGame(nullptr);
        setDebugLogSink(nullptr);
        director().reset();
        engine::Clock::instance().setSource(nullptr);
    }

    static Walker* walker() { return Walker::getInstance(); }
    static engine::Director& director() { return *engine::Director::getInstance(); }
    static void advance(float seconds) {
        const float dt = 1.0f / 60;
        // The half frame absorbs float rounding, so the loop runs the nearest whole number of
        // frames: 0.1 s gives 6 steps, not a seventh when the sum ends slightly below 0.1.
        for (float passed = 0; passed + dt / 2 < seconds; passed += dt)
            director().step(dt);
    }

    // Turning on asks for a hint at once, so the log is cleared here and a test sees only what
    // follows.
    void startPlaying() {
        walker()->setup();
        walker()->turnOn(true);
        log_.clear();
    }

    // Adding the alert does not set modalShown; a test that needs the scene to report an open
    // alert sets that flag itself.
    FakeAlert* showAlert(NodeTag tag) {
        FakeAlert* alert = FakeAlert::create();
        alert->log = &log_;
        scene_->addChild(alert, 20000, nodeTagValue(tag));
        return alert;
    }
    FakeTipHolder* showTip() {
        FakeTipHolder* tip = FakeTipHolder::create();
        tip->log = &log_;
        scene_->addChild(tip, 20010, nodeTagValue(NodeTag::tipHolder));
        return tip;
    }

    bool timerScheduled() const {
        return director().getScheduler()->isScheduled(Walker::TIMER_KEY, walker());
    }

    std::shared_ptr<engine::ManualClockSource> clock_;
    FakeLevelScene* scene_ = nullptr;
    FakeGame game_;
    Log log_;
    Log logged_;
};

TEST_F(WalkerTest, OffItIgnoresEveryReport) {
    walker()->setup();
    showAlert(NodeTag::taskAlert);
    walker()->alertShown(nodeTagValue(NodeTag::taskAlert));
    walker()->tipShown();
    walker()->hintEntered();
    walker()->wordEntered();
    walker()->handleAlert(nodeTagValue(NodeTag::taskAlert));
    // Ten seconds would cover two ticks of the four-second watchdog if it had been started.
    advance(10);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(walker()->isBusy());
    EXPECT_EQ(walker()->getState(), 0);
    EXPECT_FALSE(timerScheduled());
}

TEST_F(WalkerTest, WithoutALevelSceneTurningOnDoesNothing) {
    game_.scene = nullptr;
    walker()->setup();
    ASSERT_EQ(logged_, (Log{"Walker: Walker: gameScene == nullptr"}));
    walker()->turnOn(true);
    EXPECT_FALSE(walker()->isTurnedOn());
    EXPECT_FALSE(timerScheduled());
    advance(10);
    EXPECT_TRUE(log_.empty());
}

TEST_F(WalkerTest, TurningOnDescribesTheLevelAsksForAHintAndStartsTheWatchdog) {
    walker()->setup();
    walker()->turnOn(true);
    EXPECT_TRUE(walker()->isTurnedOn());
    EXPECT_EQ(walker()->getLevelInfo(), "level 12, difficulty 2\ntasks: pearls 5");
    EXPECT_EQ(log_, (Log{"addWordHint", "wordHint"}));
    EXPECT_TRUE(timerScheduled());

    log_.clear();
    // The watchdog period is 4 s; the extra 0.05 s puts the check a few frames past the tick.
    advance(4.05f);
    EXPECT_EQ(log_, (Log{"addWordHint", "wordHint"})) << "a quiet watchdog tick hints again";

    walker()->turnOn(false);
    EXPECT_FALSE(timerScheduled());
    log_.clear();
    advance(10);
    EXPECT_TRUE(log_.empty());
}

TEST_F(WalkerTest, EveryThirtiethWordRefreshesTheLettersInstead) {
    startPlaying();
    struct Case {
        size_t words;
        Log calls;
        size_t wordsAfter;
    };
    const std::vector<Case> cases = {
        {0, {"addWordHint", "wordHint"}, 0}, {29, {"addWordHint", "wordHint"}, 29},
        {30, {"refreshLetters"}, 31},        {31, {"addWordHint", "wordHint"}, 31},
        {60, {"refreshLetters"}, 61},
    };
    for (const Case& each : cases) {
        // A refresh appends a marker to the entered words, taking 30 to 31. That moves the count
        // off the multiple of 30, so the next call hints again instead of refreshing without end.
        // Zero words is a multiple too, but still gets a hint.
        SCOPED_TRACE(each.words);
        scene_->enteredWords.assign(each.words, "cat");
        log_.clear();
        walker()->useHint();
        EXPECT_EQ(log_, each.calls);
        EXPECT_EQ(scene_->enteredWords.size(), each.wordsAfter);
    }
    EXPECT_EQ(EnteredWordsSnapshot::instance().words().back(), "refresh")
        << "the dictionary sees the marker too";
    // The snapshot is shared by the whole process, so it is emptied to keep these words out of
    // later tests.
    EnteredWordsSnapshot::instance().publish({});

    scene_->modalShown = true;
    log_.clear();
    walker()->useHint();
    EXPECT_TRUE(log_.empty()) << "nothing while an alert is up";
}

TEST_F(WalkerTest, AHintIsEnteredAndTheNextFollowsTheFalls) {
    startPlaying();
    walker()->hintEntered();
    EXPECT_TRUE(walker()->isBusy());
    // Brackets the delay: nothing after 0.05 s, the word entered by 0.15 s in total.
    advance(0.05f);
    EXPECT_TRUE(log_.empty());
    advance(0.1f);
    EXPECT_EQ(log_, (Log{"enterWord"}));

    log_.clear();
    walker()->wordEntered();
    advance(0.15f);
    EXPECT_EQ(log_, (Log{"addWordHint", "wordHint"}));

    log_.clear();
    walker()->hintEntered();
    // The alert comes up after the hint was reported but before the delay ends, so the flag must
    // be looked at when the word is due, not when it was scheduled.
    scene_->modalShown = true;
    advance(0.15f);
    EXPECT_TRUE(log_.empty()) << "an alert that came up meanwhile keeps the word";
}

TEST_F(WalkerTest, EachAlertGetsItsAnswer) {
    struct Case {
        NodeTag tag;
        float answerAfter;
        Log answer;
        Log afterPause;
    };
    const std::vector<Case> cases = {
        {NodeTag::taskAlert, 0.1f, {"close -10999"}, {"addWordHint", "wordHint"}},
        {NodeTag::wordHintFailedAlert, 0.1f, {"refreshLetters", "close -10996"}, {"addWordHint", "wordHint"}},
        {NodeTag::failedLevelAlert, 0.1f, {"addRubies 25", "continueForRuby"}, {"addWordHint", "wordHint"}},
        {NodeTag::levelCompletedAlert, 1.6f, {"close -10998"}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(nodeTagValue(each.tag));
        startPlaying();
        showAlert(each.tag);
        scene_->modalShown = true;
        walker()->alertShown(nodeTagValue(each.tag));
        EXPECT_TRUE(walker()->isBusy());
        // The two advances look 0.05 s before and 0.05 s after the expected answer. Even the
        // slowest case, 1.6 s, ends at about 1.95 s, well before a watchdog tick could add calls
        // of its own.
        advance(each.answerAfter - 0.05f);
        EXPECT_TRUE(log_.empty());
        advance(0.1f);
        EXPECT_EQ(log_, each.answer);
        scene_->modalShown = false;
        log_.clear();
        advance(0.3f);
        EXPECT_EQ(log_, each.afterPause);
        // Turning off ends this round, so the next startPlaying begins from a stopped walker.
        walker()->turnOn(false);
    }
}

TEST_F(WalkerTest, ATipIsClosedAndTheHintFollowsAfterItsPause) {
    startPlaying();
    showTip();
    walker()->tipShown();
    EXPECT_EQ(walker()->getState(), 6);
    EXPECT_EQ(log_, (Log{"closeTip"}));
    log_.clear();
    // The tip is closed at once, but the next hint waits: it is absent at 0.35 s and present by
    // 0.45 s.
    advance(0.35f);
    EXPECT_TRUE(log_.empty());
    advance(0.1f);
    EXPECT_EQ(log_, (Log{"addWordHint", "wordHint"}));
}

TEST_F(WalkerTest, TheWatchdogSkipsATickWhenBusyAndAnswersTheTaskAlertBeforeATip) {
    startPlaying();
    walker()->hintEntered();
    scene_->modalShown = true;  // the word stays unentered
    advance(4.05f);
    EXPECT_TRUE(log_.empty()) << "the busy tick only clears the flag";
    EXPECT_FALSE(walker()->isBusy());

    showTip();
    showAlert(NodeTag::taskAlert);
    // This reaches about 8.05 s, just past the second tick. The tick itself answers the alert,
    // without the 0.1 s wait that follows alertShown, and leaves the tip for later.
    advance(4.0f);
    EXPECT_EQ(log_, (Log{"close -10999"}));
    EXPECT_EQ(walker()->getState(), 2);
}

TEST_F(WalkerTest, AWonLevelWritesItsStatisticsBlock) {
    startPlaying();
    scene_->enteredWords = {"cat", "refresh", "bird", "frog", "mouse"};
    scene_->scores = LevelScores{40, 50};
    // The counter lives in the shared walker and may already hold levels from other tests, so only
    // the difference is checked.
    const int finishedBefore = walker()->getFinishedLevels();
    walker()->levelFinished();
    ASSERT_EQ(logged_.size(), 1u);
    // The marker is left out of the count: 3 + 4 + 4 + 5 letters over 4 words give 4.00. The
    // scores 40 and 50 add up to 90.
    EXPECT_EQ(logged_[0],
              "Walker: \n===== 09:05:07\nlevel 12, difficulty 2\ntasks: pearls 5"
              "words count 4, average length 4.00, death count 1, scores 90(bonus 50)/190\n");
    EXPECT_EQ(walker()->getFinishedLevels(), finishedBefore + 1);
}

TEST_F(WalkerTest, OnlyAPlayingBotsMarkersAreLeftOutOfTheCountedWords) {
    const std::vector<std::string> words = {"cat", "refresh", "dog"};
    EXPECT_EQ(walker()->withoutRefreshMarkers(words), words) << "a player may enter the word itself";
    startPlaying();
    EXPECT_EQ(walker()->withoutRefreshMarkers(words), (std::vector<std::string>{"cat", "dog"}));
}

TEST_F(WalkerTest, StatisticsCountLettersNotBytesAndSurviveALevelWithoutWords) {
    // Two and three letters average 2.50; counted as UTF-8 bytes they would be 4 and 6 and average
    // 5.00. The number after the slash is the score plus the last argument, 10 + 5.
    EXPECT_EQ(Walker::statisticsLine({"ёж", "кот"}, 0, 10, 3, 5),
              "words count 2, average length 2.50, death count 0, scores 10(bonus 3)/15");
    // Once the marker is dropped no word remains, and the average must come out as 0.00 rather
    // than a division by zero.
    EXPECT_EQ(Walker::statisticsLine({"refresh"}, 0, 0, 0, 7),
              "words count 0, average length 0.00, death count 0, scores 0(bonus 0)/7");
}

}  // namespace
