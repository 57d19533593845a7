#pragma once

// The rubies of the character's exercises: earned once, by the rise to the top exercise level. A report of
// the level it already had (a refresh, or a touch at the top) earns nothing.
class ExercisesReward {
  public:
    // Starts from the level the player has now.
    explicit ExercisesReward(int level) : level_(level) {}

    // Takes the reported level; true when it is the rise that earns the reward.
    bool isEarnedBy(int level);
    // Adds the rubies and stores the save record at once, so leaving the screen loses nothing.
    static void pay();

  private:
    int level_;
};
