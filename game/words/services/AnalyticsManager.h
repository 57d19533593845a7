#pragma once

#include <string>

#include "game/words/services/AnalyticsKey.h"

// Forwards events and screen views to the analytics plug-in, which it starts once.
class AnalyticsManager {
  public:
    static AnalyticsManager* getInstance();

    static void logEvent(AnalyticsKey key, const std::string& action, const std::string& label, int value);
    static void logScreen(const std::string& screenName);

  private:
    AnalyticsManager();
};
