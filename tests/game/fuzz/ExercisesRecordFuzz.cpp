#include "game/app/Constants.h"
#include "game/app/UserDefaultsManager.h"
#include "game/progress/ExercisesData.h"
#include "game/progress/ExercisesManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

bool levelInRange(const ExercisesManager& manager) {
    return manager.getLevel() >= 0 && manager.getLevel() <= EXERCISES::MAX_LEVEL;
}

}  // namespace

// Any stored exercise record: what the record reads it writes back the same, and the manager that loads
// it has its level between 0 and the maximum from the load on, through touches, the hourly decay and the
// next load.
QM_FUZZ_TARGET(exercises_record) {
    useScratchDataFolder();
    const engine::Bytes bytes(data, data + size);
    ExercisesData record;
    record.setData(bytes);
    if (!record.isEmpty()) {
        ExercisesData reread;
        reread.setData(record.getData());
        fuzzRequire(!reread.isEmpty() && reread.getTime() == record.getTime() &&
                        reread.getLevel() == record.getLevel(),
                    "the written record reads back the same");
    }

    UserDefaultsManager::getInstance()->setDataValue(UserDefaultsItem::exercisesData, bytes);
    ExercisesManager::resetInstance();
    ExercisesManager* manager = ExercisesManager::getInstance();
    fuzzRequire(levelInRange(*manager), "the stored level loads in range");
    for (int touch = 0; touch <= EXERCISES::TOUCHES_COUNT_PER_LEVEL; ++touch)
        manager->update();
    fuzzRequire(levelInRange(*manager), "touches keep the level in range");
    for (int second = 0; second <= EXERCISES::SECONDS_COUNT_LEVEL_LOSE; ++second)
        manager->updateTimer(1);
    fuzzRequire(levelInRange(*manager), "the decay keeps the level in range");
    manager->loadData();
    fuzzRequire(levelInRange(*manager), "the level it stored loads in range");
    ExercisesManager::resetInstance();
}
