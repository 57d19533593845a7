/*
 * Shared part of the word tasks built around one letter: config has setupLetter choose it, and
 * icon, score and word check then read it. pickLetterOfLevel chooses by level, first from the
 * dictionary ranking and, if that names none, from the letters the board deals.
 */
#include "game/tasks/words/LetterWordsTask.h"

#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/UserInfoManager.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/LettersManager.h"

void LetterWordsTask::config(int difficulty) {
    WordsTask::config(difficulty);
    setupLetter();
    // The icon may already exist with an older letter; one made later gets its letter in
    // createTaskIcon.
    if (icon)
        icon->updateLetter(letter);
}

engine::Node* LetterWordsTask::createTaskIcon() {
    engine::Node* made = WordsTask::createTaskIcon();
    if (auto* row = dynamic_cast<TaskWordsInfoNode*>(made))
        row->updateLetter(letter);
    return made;
}

int LetterWordsTask::baseScores() {
    const float frequency = DatabaseManager::getInstance()->freqForLettter(letter);
    // Rarer letters score more: a frequency of 0.25 with 4 required words gives 30 times
    // letterScoreMul().
    return static_cast<int>((1 - frequency) * 10 * static_cast<float>(requiredCount) *
                            static_cast<float>(letterScoreMul()));
}

std::string LetterWordsTask::needLetter() {
    return letter;
}

void LetterWordsTask::pickLetterOfLevel(int maxRank) {
    const int ranks = static_cast<int>(static_cast<float>(maxRank) * GAME_PLAY_CONFIG::MAX_LETTER_RANK_PART);
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    // Ranks start at 1 and cycle with the level: with 10 ranks, level 23 gives 4. Zero ranks are
    // split off because the modulo would divide by zero.
    const int rank = ranks == 0 ? level + 1 : level % ranks + 1;
    letter = DatabaseManager::getInstance()->letterForRankAsFirst(rank);
    armor = rank;
    if (letter.empty())
        letter = boardLetterOfRank(rank);
}

std::string LetterWordsTask::boardLetterOfRank(int rank) {
    // Without a dictionary to name it, a letter the board deals, among the popular ones.
    const std::vector<std::string>& popular = LettersManager::getInstance()->getPopularLetters();
    const std::vector<std::string>& dealt =
        popular.empty() ? LettersManager::getInstance()->getLetters() : popular;
    if (dealt.empty())
        return "";
    // Wraps round short lists: rank 7 among 5 letters takes index 1.
    return dealt[static_cast<size_t>(rank - 1) % dealt.size()];
}

bool LetterWordsTask::startsWithLetter(const std::string& word) const {
    const std::vector<std::string> symbols = stringSplitOnSymbols(word);
    return !symbols.empty() && symbols.front() == letter;
}

void LetterWordsTask::replaceLetterIfNeeded(std::string& value) {
    LanguageManager::getInstance()->replaceLetterIfNeeded(value);
}
