/*
 * Plays levels by reacting to the game's reports. Each report marks the bot busy or sets its
 * state, then schedules the next step on the level scene after a short pause; the steps lead back
 * to useHint, which asks for a word hint or refreshes the letters. A repeating timer restarts this
 * loop when no report has come for a while. setGame and setup must come before turnOn(true),
 * because the steps rely on the game and scene pointers.
 */
#include "game/play/Walker.h"

#include <cstdio>

#include "engine/base/Utf8.h"
#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/DebugLog.h"
#include "game/app/NodeTag.h"
#include "game/play/EnteredWordsSnapshot.h"
#include "game/play/WalkerAlertProtocol.h"
#include "game/play/WalkerTipHolderNodeProtocol.h"
#include "game/words/DatabaseManager.h"

namespace {

const float kAnswerPause = TIME::ALERT_APPEAR_DURATION * 1.4f;

// These must agree with the numbers nodeTagGameStateForTag gives, since handleState switches on
// what it returned.
constexpr int kTaskAlertState = 2;
constexpr int kHintFailedState = 3;
constexpr int kFailedLevelState = 4;
constexpr int kLevelCompletedState = 5;
constexpr int kTipState = 6;

std::string printed(const char* format, auto... values) {
    // Longer output is cut to 511 characters; the values must match the format's specifiers.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

}  // namespace

Walker* Walker::getInstance() {
    // Never deleted, so the scheduler and the dictionary callbacks can refer to it until the
    // process ends.
    static Walker* walker = new Walker();
    return walker;
}

Walker::Walker() = default;

void Walker::connectDictionary() {
    // The words come from the published snapshot, not from the scene's own list.
    DatabaseManager::getInstance()->setWalkerSource([] { return Walker::getInstance()->isTurnedOn(); },
                                                    [] { return EnteredWordsSnapshot::instance().words(); });
}

void Walker::turnOn(bool on) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!on) {
        turnedOn_ = false;
        // The scene is forgotten, so setup must run again before the bot can be turned back on.
        gameScene_ = nullptr;
        busy_ = false;
        state_ = 0;
        scheduler->unschedule(TIMER_KEY, this);
        return;
    }
    if (gameScene_ == nullptr || game_ == nullptr)
        return;
    // Set before the first hint, because useHint returns at once while the bot is off.
    turnedOn_ = true;
    levelStarted();
    useHint();
    scheduler->schedule([this](float) { updateTimer(); }, static_cast<const void*>(this), TIMER_INTERVAL,
                        false, TIMER_KEY);
}

void Walker::setup() {
    gameScene_ = game_ ? game_->walkerGameScene() : nullptr;
    if (gameScene_ == nullptr)
        debugLog("Walker", "Walker: gameScene == nullptr");
}

void Walker::alertShown(int tag) {
    if (!turnedOn_)
        return;
    busy_ = true;
    // The wait depends on the kind of alert; handleAlert checks turnedOn_ again, as the bot may be
    // switched off meanwhile.
    after(nodeTagHandleAlertDelay(static_cast<NodeTag>(tag)), [this, tag] { handleAlert(tag); });
}

void Walker::tipShown() {
    if (!turnedOn_)
        return;
    state_ = kTipState;
    handleState(static_cast<int>(NodeTag::tipHolder));
}

void Walker::hintEntered() {
    if (!turnedOn_)
        return;
    busy_ = true;
    after(SHORT_PAUSE, [this] {
        // Also covers a bot switched off during the pause: without a scene showsModalAlert answers
        // true, so gameScene_ is not touched.
        if (!showsModalAlert())
            gameScene_->walkerEnterWord();
    });
}

void Walker::wordEntered() {
    if (!turnedOn_)
        return;
    busy_ = true;
    after(SHORT_PAUSE, [this] { useHint(); });
}

void Walker::handleAlert(int tag) {
    if (!turnedOn_)
        return;
    // A tag that is not one of the level's alerts leaves the state at 0 and gets no answer.
    state_ = 0;
    for (NodeTag alertTag : nodeTagAlertTags()) {
        if (static_cast<int>(alertTag) == tag) {
            state_ = nodeTagGameStateForTag(alertTag);
            handleState(tag);
            return;
        }
    }
}

// Answers according to state_, which the caller must set first; the tag only finds the node. If
// that node is already gone, the casts give null and closing is skipped, but the follow-up step is
// still scheduled.
void Walker::handleState(int tag) {
    engine::Node* scene = sceneNode();
    if (scene == nullptr)
        return;
    engine::Node* shown = scene->findChildByTagRecursive(tag);
    auto* alert = dynamic_cast<WalkerAlertProtocol*>(shown);
    switch (state_) {
        case kTaskAlertState:
            if (alert)
                alert->closeAlert();
            after(kAnswerPause, [this] {
                levelStarted();
                useHint();
            });
            break;
        case kHintFailedState:
            gameScene_->walkerRefreshLetters();
            if (alert)
                alert->closeAlert();
            after(kAnswerPause, [this] { useHint(); });
            break;
        case kFailedLevelState:
            // Pays in the price before continuing, so the balance covers it.
            game_->walkerAddRubies(game_->walkerContinuePrice());
            if (alert)
                alert->continueForRuby();
            after(kAnswerPause, [this] { useHint(); });
            break;
        case kLevelCompletedState:
            // Statistics are written before the alert closes, while the scene still holds this
            // level's words and scores. No hint is scheduled here; a later report or timer tick
            // carries on.
            levelFinished();
            if (alert)
                alert->closeAlert();
            break;
        case kTipState:
            if (auto* tip = dynamic_cast<WalkerTipHolderNodeProtocol*>(shown))
                tip->closeTip();
            after(TIP_PAUSE, [this] { useHint(); });
            break;
        default:
            break;
    }
}

void Walker::useHint() {
    if (!turnedOn_ || gameScene_ == nullptr || showsModalAlert())
        return;
    std::vector<std::string>& words = gameScene_->walkerEnteredWords();
    const size_t count = words.size();
    // Refreshes at 30, 60, 90 entries and so on, markers included; an empty list counts as a hint
    // turn although 0 divides evenly.
    if (count == 0 || count % REFRESH_EVERY != 0) {
        game_->walkerAddWordHint();
        gameScene_->walkerWordHint();
    } else {
        // The marker lifts the count from 30 to 31, so the next call asks for a hint; without it
        // the count would stay at 30 and each call would refresh again.
        words.push_back(REFRESH_MARKER);
        EnteredWordsSnapshot::instance().publish(words);
        gameScene_->walkerRefreshLetters();
    }
}

void Walker::updateTimer() {
    // A report buys one skipped tick. With ticks at 4 and 8 s, a report at 1 s is cleared at 4 and
    // the bot steps in at 8 if nothing else came.
    if (busy_) {
        busy_ = false;
        return;
    }
    state_ = 0;
    if (engine::Node* scene = sceneNode()) {
        // Looks for an alert or tip still on screen; the first match in this order is answered,
        // and only a clear scene leads to a new hint.
        std::vector<NodeTag> watched = nodeTagAlertTags();
        watched.push_back(NodeTag::tipHolder);
        for (NodeTag tag : watched) {
            if (scene->findChildByTagRecursive(static_cast<int>(tag)) != nullptr) {
                state_ = nodeTagGameStateForTag(tag);
                handleState(static_cast<int>(tag));
                return;
            }
        }
    }
    useHint();
}

void Walker::levelStarted() {
    if (game_ == nullptr)
        return;
    const int level = game_->walkerLevel();
    // Kept until the level is won, when it heads the statistics block.
    levelInfo_ = printed("level %d, difficulty %d\n", level, game_->walkerDifficulty(level)) +
                 game_->walkerTasksInfo();
}

std::vector<std::string> Walker::withoutRefreshMarkers(const std::vector<std::string>& enteredWords) const {
    // While a person plays, "refresh" is an ordinary word and must stay in the list.
    if (!turnedOn_)
        return enteredWords;
    std::vector<std::string> words;
    for (const std::string& word : enteredWords) {
        if (word != REFRESH_MARKER)
            words.push_back(word);
    }
    return words;
}

std::string Walker::statisticsLine(const std::vector<std::string>& enteredWords, int continuesPaid,
                                   int allScores, int bonus, int coins) {
    // The refresh markers are the bot's own notes, not words.
    int count = 0;
    size_t letters = 0;
    for (const std::string& word : enteredWords) {
        if (word == REFRESH_MARKER)
            continue;
        ++count;
        letters += engine::utf8Length(word);
    }
    // "cat", "house" and a marker give 2 words, 8 letters and an average of 4.00; no words give 0
    // instead of a division by zero.
    const double average = count == 0 ? 0.0 : static_cast<double>(letters) / count;
    return printed("words count %d, average length %0.2f, death count %d, scores %d(bonus %d)/%d", count,
                   average, continuesPaid, allScores, bonus, coins + allScores);
}

void Walker::levelFinished() {
    if (gameScene_ == nullptr || game_ == nullptr)
        return;
    const std::vector<std::string> words = gameScene_->walkerEnteredWords();
    const LevelScores scores = gameScene_->walkerGetScores();
    const std::string line = statisticsLine(words, game_->walkerContinuesPaid(), scores.getAllScores(),
                                            scores.bonus, game_->walkerCoins());
    const engine::CalendarFields now = engine::Clock::instance().localCalendar();
    const std::string time = printed("%02d:%02d:%02d", now.hour, now.minute, now.second);
    debugLog("Walker", "\n===== " + time + "\n" + levelInfo_ + line + "\n");
    ++finishedLevels_;
}

void Walker::after(float delay, std::function<void()> step) {
    // Without a scene the step is dropped, not run at once.
    if (engine::Node* scene = sceneNode())
        nodeCallBlock(scene, delay, std::move(step));
}

engine::Node* Walker::sceneNode() const {
    return gameScene_ ? gameScene_->walkerNode() : nullptr;
}

bool Walker::showsModalAlert() const {
    // Having no scene counts as blocked, so callers that check this first may use gameScene_
    // afterwards.
    return gameScene_ == nullptr || gameScene_->walkerShowsModalAlert();
}
