#pragma once

// What the test bot may do with a shown alert.
class WalkerAlertProtocol {
  public:
    // Closes the alert as its own close or OK would.
    virtual void closeAlert() = 0;
    // Takes the failed-level alert's continue-for-rubies choice.
    virtual void continueForRuby() = 0;

  protected:
    ~WalkerAlertProtocol() = default;
};
