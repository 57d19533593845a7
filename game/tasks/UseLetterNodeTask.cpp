/*
 * Runs the task of using up special letter tiles in words. config clamps the difficulty to a tile
 * count, lets the base class set the tiles up and queues those left over. entered hits the task's
 * own tiles found among a word's letters and animates the destroyed ones, while the hint methods
 * work on the active tiles.
 */
#include "game/tasks/UseLetterNodeTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/app/BaseNode.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/play/HintManager.h"
#include "game/tasks/UseLetterNode.h"
#include "game/words/LanguageManager.h"

BaseTask* UseLetterNodeTask::create() {
    return engine::createInitialized<UseLetterNodeTask>();
}

void UseLetterNodeTask::config(int difficulty) {
    // With a limit of 10 words and a shortest word of 3 letters, difficulty 4 gives 10 tiles and
    // difficulty 50 gives 30.
    const int n = std::clamp(difficulty, GAME_PLAY_CONFIG::WORD_COUNT_LIMIT,
                             GAME_PLAY_CONFIG::WORD_COUNT_LIMIT * COMMON::WORD_LENGTH_MIN);
    maxNodesOnBoard = n / 2;
    nodeArmor = 1;
    nodeCount = n;
    GameNodeTask::config(nodeArmor, n);
    // The tiles without a cell of their own wait in the queue for refills.
    while (static_cast<int>(nodes.size()) < n) {
        // Leaves the loop when no tile can be added, as nodes would stop growing.
        if (appendQueuedNode(nodeArmor) == nullptr)
            break;
    }
}

std::string UseLetterNodeTask::taskInfo() {
    return LanguageManager::getString("TASK_USE_LETTER_INFO");
}

void UseLetterNodeTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    std::vector<GameNode*> used;
    for (LetterNode* tile : letters) {
        // Ordinary letters of the word are not in nodes and are skipped.
        const auto own = std::find(nodes.begin(), nodes.end(), tile);
        if (own == nodes.end())
            continue;
        (*own)->hit(1);
        // The second check keeps a tile that occurs twice in letters from being animated twice.
        if ((*own)->destroyed() && std::find(used.begin(), used.end(), *own) == used.end())
            used.push_back(*own);
    }
    if (used.empty())
        return;
    animateDestroyFor(used);
    updateInfo();
}

void UseLetterNodeTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    const std::vector<LetterNode*> selectable = nodesCanBeSelected();
    // done has to be called on this path too, or the caller would get no answer.
    if (selectable.empty()) {
        done({});
        return;
    }
    std::vector<std::string> specialLetters;
    for (LetterNode* tile : selectable)
        specialLetters.push_back(tile->getLetter());
    std::vector<std::string> allLetters;
    for (LetterNode* tile : boardLetters)
        allLetters.push_back(tile->getLetter());
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, specialLetters, allLetters,
                                          std::move(done));
}

std::vector<GamePos> UseLetterNodeTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* node : getActiveNodes())
        cells.push_back(node->gamePos);
    return cells;
}

engine::Node* UseLetterNodeTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeLetterUse);
}

// The animation gets a copy showing the same letter, independent of the destroyed tile; a node
// that is not a LetterNode gives null.
BaseNode* UseLetterNodeTask::destroyAnimationNode(GameNode* node) {
    auto* letter = dynamic_cast<LetterNode*>(node);
    BaseNode* holder = BaseNode::create();
    UseLetterNode* copy = UseLetterNode::create();
    if (letter == nullptr || holder == nullptr || copy == nullptr)
        return nullptr;
    copy->setLetter(letter->getLetter());
    holder->addChild(copy);
    return holder;
}

GameNode* UseLetterNodeTask::createNode() {
    UseLetterNode* node = UseLetterNode::create();
    if (node != nullptr)
        node->owner = this;
    return node;
}

int UseLetterNodeTask::scoreMul() {
    return SCORE::LETTER_NODE;
}

// The static cast relies on createNode making nothing but UseLetterNode objects, which derive from
// LetterNode.
std::vector<LetterNode*> UseLetterNodeTask::nodesCanBeSelected() const {
    std::vector<LetterNode*> tiles;
    for (GameNode* node : getActiveNodes())
        tiles.push_back(static_cast<LetterNode*>(node));
    return tiles;
}
