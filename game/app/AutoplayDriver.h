#pragma once

#include <cstdint>
#include <string>

// Plays by itself for balancing runs: passes the home screen's arrival prompts, opens a level from it and
// switches the test bot on in every level scene, until the given number of levels has been won.
class AutoplayDriver {
  public:
    // A level the bot has not won in this much of the clock's time (virtual in a headless run) is one it
    // cannot win, and the run fails instead of playing on for good.
    static constexpr int64_t LEVEL_BOUND_MILLISECONDS = 20 * 60 * 1000;

    // 0 plays on without end.
    explicit AutoplayDriver(int levels) : levels_(levels) {}

    // Once a frame, after the frame's step.
    void update();
    bool isDone() const;
    // Why the run cannot go on: which level was not won within the bound, and where the run was; empty
    // while it plays on.
    const std::string& failure() const { return failure_; }

  private:
    void checkLevelBound();

    int levels_ = 0;
    int startLevels_ = -1;
    const void* playedFrom_ = nullptr;
    int wonLevels_ = -1;
    int64_t lastWinMilliseconds_ = 0;
    std::string failure_;
};
