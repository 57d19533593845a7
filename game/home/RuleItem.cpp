/*
 * Keeps the string keys and analytics names of the rule topics in one table and answers the name,
 * text and analytics lookups from it. Each of them goes through rowOrMain, which turns a topic's
 * number into a row; only the hints text needs further work.
 */
#include "game/home/RuleItem.h"

#include <array>

#include "game/app/TextFormat.h"
#include "game/play/HintType.h"
#include "game/words/LanguageManager.h"

namespace {

struct RuleRow {
    const char* nameKey;
    const char* textKey;
    const char* analyticsName;
};

// A row's place is its topic's enum value, so the rows must stay in the order of RuleItem: SETS is
// 3 and reads the fourth row.
const std::array<RuleRow, 7> RULE_ROWS{{
    {"GAME_RULE_MAIN_NAME", "GAME_RULE_MAIN_TEXT", "ruleMain"},
    {"GAME_RULE_TASKS_NAME", "GAME_RULE_TASKS_TEXT", "ruleTasks"},
    {"GAME_RULE_SCORES_NAME", "GAME_RULE_SCORES_TEXT", "ruleScores"},
    {"GAME_RULE_SETS_NAME", "GAME_RULE_SETS_TEXT", "ruleSets"},
    {"GAME_RULE_RUBY_NAME", "GAME_RULE_RUBY_TEXT", "ruleRuby"},
    {"GAME_RULE_HINTS_NAME", "GAME_RULE_HINTS_TEXT", "ruleHints"},
    {"GAME_RULE_LANGUAGES_NAME", "GAME_RULE_LANGUAGES_TEXT", "ruleLanguages"},
}};

// Values such as -1 and 7 fall back to row 0, so the index stays inside the table.
const RuleRow& rowOrMain(RuleItem item) {
    const int value = static_cast<int>(item);
    return RULE_ROWS[value >= 0 && value < static_cast<int>(RULE_ROWS.size()) ? static_cast<size_t>(value)
                                                                              : 0];
}

}  // namespace

std::vector<RuleItem> ruleItemAllValues() {
    return {RuleItem::MAIN, RuleItem::TASKS, RuleItem::SCORES,   RuleItem::SETS,
            RuleItem::RUBY, RuleItem::HINTS, RuleItem::LANGUAGES};
}

std::string ruleItemName(RuleItem item) {
    return LanguageManager::getString(rowOrMain(item).nameKey);
}

std::string ruleItemText(RuleItem item) {
    const std::string text = LanguageManager::getString(rowOrMain(item).textKey);
    if (item != RuleItem::HINTS)
        return text;
    // The values go in as pairs of name and description, one pair per hint.
    return formatText(
        text, {hintTypeName(HintType::anyLetter), hintTypeDescription(HintType::anyLetter),
               hintTypeName(HintType::word), hintTypeDescription(HintType::word),
               hintTypeName(HintType::refreshLetters), hintTypeDescription(HintType::refreshLetters)});
}

std::string ruleItemAnalyticsName(RuleItem item) {
    return rowOrMain(item).analyticsName;
}
