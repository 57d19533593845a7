/*
 * Holds the required and done counts of the word tasks and turns a word into progress. A counted
 * word raises the done count, refreshes the shown number and then sends its letters flying. The
 * counting here takes any word, so derived tasks filter words before they pass them on.
 */
#include "game/tasks/words/WordsTask.h"

#include <algorithm>

#include "game/app/Constants.h"
#include "game/play/LetterNode.h"
#include "game/tasks/TaskInfoNode.h"

bool WordsTask::init() {
    const bool done = BaseTask::init();
    // The number drops when the flying letters arrive.
    if (taskInfoNode != nullptr)
        taskInfoNode->delayDecrease = true;
    return done;
}

float WordsTask::calcDifficultyPart(int difficulty) const {
    using namespace GAME_PLAY_CONFIG;
    const float easiest = SINGLE_LEVEL_DIFFICULTY_MUL * MIN_LEVEL_DIFFICULTY;
    const float range = SINGLE_LEVEL_DIFFICULTY_MUL * (MAX_LEVEL_DIFFICULTY - MIN_LEVEL_DIFFICULTY);
    // The easiest difficulty gives 0 and the hardest 1. Nothing is clamped here, so callers must
    // limit what they derive from it.
    return (static_cast<float>(difficulty) - easiest) / range;
}

void WordsTask::config(int difficulty) {
    using namespace GAME_PLAY_CONFIG;
    const float part = calcDifficultyPart(difficulty);
    // With 12 and 15 as limits, a part of 0.5 gives 13.5, cut to 13.
    const int words = static_cast<int>(part * (WORD_COUNT_MAX - WORD_COUNT_MIN) + WORD_COUNT_MIN);
    requiredCount = std::clamp(words, WORD_COUNT_MIN, WORD_COUNT_MAX);
    count = requiredCount;
}

void WordsTask::reset() {
    doneCount = 0;
}

void WordsTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    countWord(letters);
}

void WordsTask::countWord(const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    ++doneCount;
    updateInfo();
    flyLetters(letters);
}

void WordsTask::flyLetters(const std::vector<LetterNode*>& letters) {
    std::vector<GameNode*> nodes;
    for (LetterNode* letter : letters) {
        if (letter != nullptr)
            nodes.push_back(letter);
    }
    animateDestroyFor(nodes);
}

bool WordsTask::completed() {
    return doneCount >= requiredCount;
}

int WordsTask::leftCount() {
    // Falls below zero when a task counts past its target, as WordsContainTask can.
    return requiredCount - doneCount;
}

engine::Node* WordsTask::createTaskIcon() {
    TaskWordsInfoNode* made = TaskWordsInfoNode::create();
    if (made == nullptr)
        return nullptr;
    made->setupTaskType(getTaskType());
    // An icon made later is returned but not held, so later changes of letter or length do not
    // reach it.
    if (!icon)
        icon = made;
    return made;
}

BaseNode* WordsTask::destroyAnimationNode(GameNode* node) {
    auto* tile = dynamic_cast<LetterNode*>(node);
    if (tile == nullptr)
        return nullptr;
    LetterNode* copy = tile->clone();
    BaseNode* holder = BaseNode::create();
    if (copy == nullptr || holder == nullptr)
        return nullptr;
    holder->addChild(copy);
    return holder;
}

std::vector<std::string> WordsTask::lettersOf(const std::vector<LetterNode*>& tiles) {
    std::vector<std::string> letters;
    letters.reserve(tiles.size());
    for (LetterNode* tile : tiles) {
        // Null tiles are left out, so the result can be shorter than the input.
        if (tile != nullptr)
            letters.push_back(tile->getLetter());
    }
    return letters;
}
