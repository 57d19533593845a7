#include "game/app/VectorSafeElement.h"

#include <string>

#include "game/words/services/AnalyticsManager.h"

float vectorSafeElement(const std::vector<float>& list, int index) {
    if (list.empty())
        return 0;
    if (index < 0) {
        AnalyticsManager::logEvent(AnalyticsKey::vectorSafeElement, "less", std::to_string(index), 0);
        return list.front();
    }
    if (static_cast<size_t>(index) >= list.size()) {
        AnalyticsManager::logEvent(AnalyticsKey::vectorSafeElement, "more", std::to_string(index), 0);
        return list.back();
    }
    return list[static_cast<size_t>(index)];
}
