#pragma once

#include <vector>

#include "game/app/AppChangeStateProtocol.h"
#include "game/progress/LivesManagerListener.h"

// The player's lives: the stored count and a refill of one life per recovery period, counted on the
// wall clock so that time away from the game counts. As a listener it forwards both calls to its own.
class LivesManager final : public AppChangeStateProtocol, public LivesManagerListener {
  public:
    static LivesManager* getInstance();
    // Drops the manager and its timer; the next use loads it again from storage.
    static void resetInstance();

    void applicationDidEnterBackground() override;
    // Reloads from the clock and tells the listeners once when the count changed meanwhile.
    void applicationWillEnterForeground() override;

    // Forwards getTime() to every listener, whatever the argument.
    void timeChanged(int seconds) override;
    void livesCountChanged(int count) override;

    // Listeners may add or remove listeners, themselves included, while being told.
    void addListener(LivesManagerListener* listener);
    void removeListener(LivesManagerListener* listener);

    int getLivesCount() const;
    bool canPlay() const;
    // Seconds of one recovery period, shortened by the worn set's lives-recovery bonus.
    int getCurrentLivesRecoveryDelay() const;
    // Seconds until the next life; meaningful while lives are below the maximum.
    int getTime() const;

    void loseLife();
    void addLives(int count);
    void fillLives();

    void saveLivesCount();
    // 0 stores now.
    void saveLivesChangeTime(int time);
    // One second of the refill clock; the scheduler's delta is not used.
    void updateTimer(float);

  private:
    LivesManager();
    ~LivesManager();

    void startTimer();
    void loadData();
    int storedChangeTime() const;

    std::vector<LivesManagerListener*> listeners_;
    int livesCount_ = 0;
    int elapsedSeconds_ = 0;
};
