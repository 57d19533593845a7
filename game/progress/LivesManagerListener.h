#pragma once

// Told of the lives: every second while a life is coming back, and whenever the count changes.
class LivesManagerListener {
  public:
    // Seconds until the next life comes back, never negative.
    virtual void timeChanged(int seconds) = 0;
    virtual void livesCountChanged(int count) = 0;

  protected:
    ~LivesManagerListener() = default;
};
