/*
 * Reads a list element by an index that may be out of range, reporting and clamping instead of
 * failing.
 */
#include "game/app/VectorSafeElement.h"

#include <string>

#include "game/words/services/AnalyticsManager.h"

float vectorSafeElement(const std::vector<float>& list, int index) {
    const auto report = [index](const char* action) {
        AnalyticsManager::logEvent(AnalyticsKey::vectorSafeElement, action, std::to_string(index), 0);
    };
    if (list.empty()) {
        report("empty");
        return 0;
    }
    // Tested before the cast to size_t, which would turn -1 into a huge value and report it as
    // "more".
    if (index < 0) {
        report("less");
        return list.front();
    }
    if (static_cast<size_t>(index) >= list.size()) {
        report("more");
        return list.back();
    }
    return list[static_cast<size_t>(index)];
}
