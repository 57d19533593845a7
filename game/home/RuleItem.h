#pragma once

#include <string>
#include <vector>

// The topics of the rules screen, in menu order.
enum class RuleItem : int {
    MAIN = 0,
    TASKS = 1,
    SCORES = 2,
    SETS = 3,
    RUBY = 4,
    HINTS = 5,
    LANGUAGES = 6,
};

std::vector<RuleItem> ruleItemAllValues();
// The topic's name and text in the interface language; any value outside 1 to 6 gives the main topic's.
// The hints text names and describes the three hints.
std::string ruleItemName(RuleItem item);
std::string ruleItemText(RuleItem item);
// The topic's action in the analytics events.
std::string ruleItemAnalyticsName(RuleItem item);
