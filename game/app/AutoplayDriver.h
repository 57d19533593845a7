#pragma once

// Plays by itself for balancing runs: passes the home screen's arrival prompts, opens a level from it and
// switches the test bot on in every level scene, until the given number of levels has been won.
class AutoplayDriver {
  public:
    // 0 plays on without end.
    explicit AutoplayDriver(int levels) : levels_(levels) {}

    // Once a frame, after the frame's step.
    void update();
    bool isDone() const;

  private:
    int levels_ = 0;
    int startLevels_ = -1;
    const void* playedFrom_ = nullptr;
};
