/*
 * Puts each typed setter and getter on the shared key-value store, turning the item into its
 * string key on both sides so that a write and a later read meet. A setter changes the store and
 * then flushes it before returning; a getter passes the caller's default through. The constructor
 * connects the store's problem reports to logging and analytics, so reaching the store through
 * getInstance() has the observer in place first.
 */
#include "game/app/UserDefaultsManager.h"

#include "engine/platform/KeyValueStore.h"
#include "game/app/DebugLog.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

}  // namespace

UserDefaultsManager::UserDefaultsManager() {
    // The observer captures nothing, so it does not depend on the manager's lifetime.
    engine::KeyValueStore::setSharedProblemObserver([](const std::string& problem) {
        debugLog("KeyValueStore", problem);
        AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "KeyValueStore", problem, 0);
    });
}

UserDefaultsManager* UserDefaultsManager::getInstance() {
    // The local static is built once, on first use, and is not deleted, so the pointer stays valid
    // until the process ends.
    static UserDefaultsManager* instance = new UserDefaultsManager();
    return instance;
}

void UserDefaultsManager::setIntValue(UserDefaultsItem item, int value) {
    store().setIntegerForKey(userDefaultsItemKey(item), value);
    store().flush();
}

int UserDefaultsManager::getIntValue(UserDefaultsItem item, int defaultValue) {
    return store().getIntegerForKey(userDefaultsItemKey(item), defaultValue);
}

void UserDefaultsManager::setIntDefaultValue(UserDefaultsItem item) {
    // The key stays in the store: after this, getIntValue(item, 5) answers -1, not 5, so callers
    // have to treat -1 as unset.
    setIntValue(item, -1);
}

void UserDefaultsManager::setDoubleValue(UserDefaultsItem item, double value) {
    store().setDoubleForKey(userDefaultsItemKey(item), value);
    store().flush();
}

double UserDefaultsManager::getDoubleValue(UserDefaultsItem item, double defaultValue) {
    return store().getDoubleForKey(userDefaultsItemKey(item), defaultValue);
}

void UserDefaultsManager::setStringValue(UserDefaultsItem item, const std::string& value) {
    store().setStringForKey(userDefaultsItemKey(item), value);
    store().flush();
}

std::string UserDefaultsManager::getStringValue(UserDefaultsItem item, const std::string& defaultValue) {
    return store().getStringForKey(userDefaultsItemKey(item), defaultValue);
}

void UserDefaultsManager::setDataValue(UserDefaultsItem item, const engine::Bytes& value) {
    store().setDataForKey(userDefaultsItemKey(item), value);
    store().flush();
}

engine::Bytes UserDefaultsManager::getDataValue(UserDefaultsItem item, const engine::Bytes& defaultValue) {
    return store().getDataForKey(userDefaultsItemKey(item), defaultValue);
}
