#pragma once

#include <functional>

#include "game/app/AppChangeStateProtocol.h"

// The character's exercise level: touches raise it, each hour of steady-clock time lowers it, also
// while the application is closed. A drop leaves the character a reminder to say.
class ExercisesManager final : public AppChangeStateProtocol {
  public:
    static ExercisesManager* getInstance();
    // Drops the manager, its timer and its reminder; the next use loads it again from storage.
    static void resetInstance();

    void applicationDidEnterBackground() override;
    // Charges the time since the last save.
    void applicationWillEnterForeground() override;

    // One exercise touch; the sixth since the last rise raises the level.
    void update();
    void changeLevel(int delta);
    // Tells the callback the current level, when there is a callback.
    void refresh();
    bool isMaxLevel() const;
    int getLevel() const { return level_; }

    void loadData();
    void saveData();
    // One second of the decay timer.
    void updateTimer(float);

    // The callback told the level after every change and on refresh; it replaces any earlier one. The
    // owner is only a key for removeLevelCallback.
    void setLevelCallback(const void* owner, std::function<void(int)> callback);
    // Drops the callback when the owner installed it, so it never outlives the owner; nothing when the
    // manager does not exist.
    static void removeLevelCallback(const void* owner);

  private:
    ExercisesManager() = default;
    ~ExercisesManager();

    void startTimer();
    void tellLevel();

    std::function<void(int)> levelCallback_;
    const void* levelCallbackOwner_ = nullptr;
    int level_ = 0;
    int seconds_ = 0;
    int touches_ = 0;
};
