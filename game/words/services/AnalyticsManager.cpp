/*
 * Passes events and screen names straight to the analytics plugin, turning each category key into
 * its text. The constructor restricts and starts the plugin, and logEvent does not create the
 * instance, so getInstance has to be called for that start to happen.
 */
#include "game/words/services/AnalyticsManager.h"

#include "engine/plugins/AnalyticsPlugin.h"

AnalyticsManager::AnalyticsManager() {
    // Analytics always runs in the restricted mode, whatever the ads consent.
    engine::AnalyticsPlugin::instance().setGdpr(true);
    // Comes after setGdpr, so the plugin is already restricted when it starts.
    engine::AnalyticsPlugin::instance().start();
}

AnalyticsManager* AnalyticsManager::getInstance() {
    static AnalyticsManager* instance = new AnalyticsManager();
    return instance;
}

void AnalyticsManager::logEvent(AnalyticsKey key, const std::string& action, const std::string& label,
                                int value) {
    engine::AnalyticsPlugin::instance().logEvent(analyticsKeyString(key), action, label, value);
}

void AnalyticsManager::logScreen(const std::string& screenName) {
    engine::AnalyticsPlugin::instance().logScreen(screenName);
}
