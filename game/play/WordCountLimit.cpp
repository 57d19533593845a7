/*
 * Counts the words entered against an allowance fixed at init, which the extra-words bonus can
 * raise. What is left is never stored: the value, the bonus score and the near-loss test each
 * derive it from count and usedCount.
 */
#include "game/play/WordCountLimit.h"

#include <cmath>

#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/play/PlayProgress.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

constexpr int kAlmostLoseWords = 6;

}  // namespace

WordCountLimit* WordCountLimit::create() {
    return engine::createInitialized<WordCountLimit>();
}

bool WordCountLimit::init() {
    if (!BaseLimit::init())
        return false;
    count = GAME_PLAY_CONFIG::WORD_COUNT_LIMIT;
    const float extraWords = PlayProgress::current()->setBonusValue(SetBonusType::EXTRA_WORDS);
    if (extraWords > 0) {
        // A fractional bonus is rounded up, so 0.2 already grants one whole extra word.
        count = static_cast<int>(std::ceil(extraWords) + GAME_PLAY_CONFIG::WORD_COUNT_LIMIT);
        AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "extraMove", 0);
    }
    gameResult = GameResult::wordCountLack;
    return true;
}

TextureName WordCountLimit::iconTextureName() {
    return TextureName::limitWordCount;
}

void WordCountLimit::config() {
    usedCount = 0;
}

int WordCountLimit::value() {
    return count - usedCount;
}

void WordCountLimit::update() {
    ++usedCount;
    notifyChanged();
    // The test is for equality, so listeners hear of the limit on the very word that uses up the
    // allowance, after they have heard of the change.
    if (usedCount == count)
        notifyReached();
}

int WordCountLimit::bonusScores() {
    return (count - usedCount) * SCORE::LEFT_WORD;
}

bool WordCountLimit::almostLose() {
    // True from five words left downwards; with six left it is still false.
    return count - usedCount < kAlmostLoseWords;
}

void WordCountLimit::increase() {
    // A continue lowers the used count and leaves count alone. The used count may drop below zero,
    // and then value() exceeds count.
    usedCount -= GAME_PLAY_CONFIG::WORD_COUNT_INCREASE;
    notifyChanged();
}
