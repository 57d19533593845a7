#pragma once

// The autoplay test bot's entry points that the scene frame reports to. The bot is off: every report
// returns at once.
class Walker {
  public:
    static Walker* getInstance() {
        static Walker walker;
        return &walker;
    }

    bool isTurnedOn() const { return false; }
    // An alert with that node tag finished moving in.
    void alertShown(int tag) {}
    // A tip has appeared.
    void tipShown() {}

  private:
    Walker() = default;
};
