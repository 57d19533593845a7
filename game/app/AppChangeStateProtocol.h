#pragma once

// Told when the application goes to the background and comes back.
class AppChangeStateProtocol {
  public:
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

  protected:
    ~AppChangeStateProtocol() = default;
};
