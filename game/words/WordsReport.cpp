/*
 * Forwards each fault to the analytics plugin under one fixed category, with value 0.
 */
#include "game/words/WordsReport.h"

#include "engine/plugins/AnalyticsPlugin.h"

void reportWordsFault(const std::string& action, const std::string& label) {
    engine::AnalyticsPlugin::instance().logEvent("ImpossibleError", action, label, 0);
}
