#pragma once

// Told whenever an ad network has a video ready.
class AdManagerListener {
  public:
    virtual void adReceived() = 0;

  protected:
    ~AdManagerListener() = default;
};
