#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "game/play/WalkerGameProtocol.h"
#include "game/play/WalkerGameSceneProtocol.h"

// A balancing bot that plays levels by itself: it asks for word hints and enters them, answers every alert
// and tip, pays for continues and writes one block of statistics per won level to the developer log. Off
// until turnOn(true); while off, the game's reports return at once.
class Walker {
  public:
    static constexpr const char* TIMER_KEY = "walkerTimerKey";
    static constexpr float TIMER_INTERVAL = 4.0f;
    static constexpr float TIP_PAUSE = 0.4f;
    static constexpr float SHORT_PAUSE = 0.1f;
    static constexpr int REFRESH_EVERY = 30;
    static constexpr const char* REFRESH_MARKER = "refresh";

    static Walker* getInstance();
    // While on, the dictionary answers hint queries with shuffled short words not entered yet.
    static void connectDictionary();

    // The game side the bot reads; the game installs its own at start, tests a stand-in.
    void setGame(WalkerGameProtocol* game) { game_ = game; }

    // With true, starts playing the level scene taken by setup; without one it stays off.
    void turnOn(bool on);
    // Any thread.
    bool isTurnedOn() const { return turnedOn_; }
    // Takes the play manager's level scene.
    void setup();

    // Reports of the game.
    void alertShown(int tag);
    void tipShown();
    void hintEntered();
    void wordEntered();

    // Answers the alert with the tag, when it is one of the level's alerts.
    void handleAlert(int tag);
    // The 4 s watchdog.
    void updateTimer();
    void useHint();
    void levelStarted();
    void levelFinished();

    int getState() const { return state_; }
    bool isBusy() const { return busy_; }
    const std::string& getLevelInfo() const { return levelInfo_; }
    // Levels won since the process started.
    int getFinishedLevels() const { return finishedLevels_; }

    // The words as the level counts them: while the bot plays, without its refresh markers.
    std::vector<std::string> withoutRefreshMarkers(const std::vector<std::string>& enteredWords) const;

    // The statistics line of a level's words, scores and continues.
    static std::string statisticsLine(const std::vector<std::string>& enteredWords, int continuesPaid,
                                      int allScores, int bonus, int coins);

  private:
    Walker();
    void handleState(int tag);
    void after(float delay, std::function<void()> step);
    engine::Node* sceneNode() const;
    bool showsModalAlert() const;

    std::atomic<bool> turnedOn_{false};
    int state_ = 0;
    WalkerGameSceneProtocol* gameScene_ = nullptr;
    bool busy_ = false;
    std::string levelInfo_;
    WalkerGameProtocol* game_ = nullptr;
    int finishedLevels_ = 0;
};
