/*
 * Keeps one count per currency in memory and writes each change straight through to the live
 * record that UserInfoManager hands out. Both add and spend go through setCount, which updates map
 * and record together, while refreshGameData copies the other way, from record to map. The manager
 * registers itself as the money listener when it is first built, so it has to be unregistered
 * before it is deleted.
 */
#include "game/app/MoneyManager.h"

#include <algorithm>
#include <limits>

#include "game/app/UserInfoManager.h"

namespace {

// Returned by reference so that getInstance and resetInstance can both assign the one pointer.
MoneyManager*& instancePointer() {
    static MoneyManager* instance = nullptr;
    return instance;
}

// A count read from a damaged store can be at the edge of the int range: sums stop there instead of wrapping.
int clampedSum(int count, long long change) {
    // The long long operand widens the sum before it is clamped: 2147483647 + 1 is computed as
    // 2147483648 and then held at 2147483647.
    return static_cast<int>(std::clamp(count + change,
                                       static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

GameDataType recordItem(MoneyType type) {
    return type == MoneyType::coins ? GameDataType::coins : GameDataType::ruby;
}

}  // namespace

MoneyManager* MoneyManager::getInstance() {
    MoneyManager*& instance = instancePointer();
    if (!instance) {
        instance = new MoneyManager();
        UserInfoManager::getInstance()->setGameDataListener(GameDataListener::money, instance);
        // A manager first asked for after the start-up restore still sees the restored counts.
        instance->refreshGameData();
    }
    return instance;
}

void MoneyManager::resetInstance() {
    MoneyManager*& instance = instancePointer();
    if (!instance)
        return;
    // Cleared before the delete, so that UserInfoManager is not left holding a pointer to a
    // destroyed listener.
    UserInfoManager::getInstance()->setGameDataListener(GameDataListener::money, nullptr);
    delete instance;
    instance = nullptr;
}

int MoneyManager::getCount(MoneyType type) const {
    const auto found = counts_.find(type);
    return found == counts_.end() ? 0 : found->second;
}

void MoneyManager::setCount(MoneyType type, int count) {
    counts_[type] = count;
    UserInfoManager::getInstance()->gameData()->setInt(recordItem(type), count);
}

void MoneyManager::add(MoneyType type, int count) {
    setCount(type, clampedSum(getCount(type), count));
}

bool MoneyManager::spend(MoneyType type, int count) {
    const int have = getCount(type);
    if (have < count)
        return false;
    // Widened before the sign changes, because the lowest int has no positive counterpart in an
    // int.
    setCount(type, clampedSum(have, -static_cast<long long>(count)));
    return true;
}

void MoneyManager::refreshGameData() {
    GameData* record = UserInfoManager::getInstance()->gameData();
    counts_[MoneyType::coins] = record->getInt(GameDataType::coins);
    counts_[MoneyType::ruby] = record->getInt(GameDataType::ruby);
}
