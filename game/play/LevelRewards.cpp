/*
 * Works out what a won level pays and joins the texts that explain a lost one; these are pure
 * functions of their arguments and the game's constants.
 */
#include "game/play/LevelRewards.h"

#include <cmath>

#include "engine/base/Utf8.h"
#include "game/app/Constants.h"

int enteredWordsBonus(const std::vector<std::string>& words) {
    int bonus = 0;
    for (const std::string& word : words) {
        // Counts characters, not bytes, so accented or non-Latin letters weigh the same; a
        // five-letter word adds 15 + 5 = 20.
        const int letters = static_cast<int>(engine::utf8Length(word));
        bonus += SCORE::ENTERED_WORD * letters;
        bonus += SCORE::ENTERED_LETTER * letters;
    }
    return bonus;
}

int levelRubyReward(bool firstTry, float firstTryBonus, float perLevelBonus) {
    int reward = 0;
    if (firstTry) {
        reward = RUBY_COUNT::FOR_FIRST_TRY;
        if (firstTryBonus > 0)
            reward = static_cast<int>(std::ceil(firstTryBonus) + static_cast<float>(reward));
    }
    // Rounded up apart from the first-try bonus: a first try with bonuses 0.5 and 1.2 gives 1 + 1
    // + 2 = 4.
    if (perLevelBonus > 0)
        reward = static_cast<int>(std::ceil(perLevelBonus) + static_cast<float>(reward));
    return reward;
}

std::string joinGameResultDescriptions(const std::vector<std::string>& descriptions) {
    std::string text;
    for (const std::string& description : descriptions) {
        if (text.empty())
            text = description;
        else
            text += "\n" + description;
    }
    return text;
}
