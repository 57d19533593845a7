/*
 * Runs a goal where monsters must reach the bottom row before they can be hurt. Objects start on
 * the top row, gameNodesFallingFinished drops the shield of those that arrived, and the words'
 * hits from the base class count from then on. Hints follow the same two stages: tiles under a
 * shielded monster, then tiles next to an open one.
 */
#include "game/tasks/MonsterTask.h"

#include "engine/base/Create.h"
#include "game/app/NodeFactory.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/MonsterNode.h"
#include "game/tasks/TileLetters.h"
#include "game/words/LanguageManager.h"

namespace {

// An object that is not a MonsterNode counts as open to hits.
bool isImmortal(GameNode* node) {
    auto* monster = dynamic_cast<MonsterNode*>(node);
    return monster != nullptr && monster->getImmortal();
}

}  // namespace

MonsterTask* MonsterTask::create() {
    return engine::createInitialized<MonsterTask>();
}

void MonsterTask::config(int difficulty) {
    // The number and armour are fixed, so difficulty changes nothing here, and the board limit
    // equals the count so all monsters may stand on it together.
    maxNodesOnBoard = GAME_PLAY_CONFIG::MONSTER_COUNT;
    nodeArmor = GAME_PLAY_CONFIG::MONSTER_ARMOR;
    nodeCount = GAME_PLAY_CONFIG::MONSTER_COUNT;
    configOnTopOnly(nodeArmor, nodeCount);
}

std::string MonsterTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_MONSTER_INFO");
}

engine::Node* MonsterTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeMonster);
}

BaseNode* MonsterTask::destroyAnimationNode(GameNode* node) {
    BaseNode* holder = BaseNode::create();
    engine::Sprite* monster = NodeFactory::getInstance()->createSprite(TextureName::nodeMonster);
    holder->addChild(monster);
    addDestroyRotation(monster);
    return holder;
}

GameNode* MonsterTask::createNode() {
    MonsterNode* monster = MonsterNode::create();
    monster->owner = this;
    return monster;
}

void MonsterTask::gameNodesFallingFinished() {
    // A covered monster is not active, so it keeps its shield on the bottom row until a later fall
    // ends with the cover gone.
    for (GameNode* node : getActiveNodes()) {
        auto* monster = dynamic_cast<MonsterNode*>(node);
        if (monster != nullptr && monster->gamePos.y == 0)
            monster->setImmortal(false);
    }
}

void MonsterTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> letters;
    for (GameNode* monster : getActiveNodes()) {
        if (isImmortal(monster)) {
            // Only the nearest usable tiles are asked for, because using them is the next step in
            // bringing the monster down.
            for (LetterNode* below : getLetterNodesBelow(monster, true))
                letters.push_back(below->getLetter());
            continue;
        }
        for (LetterNode* letter : boardLetters) {
            if (isNeighbors(letter->gamePos, monster->gamePos))
                letters.push_back(letter->getLetter());
        }
    }
    if (letters.empty()) {
        done({});
        return;
    }
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, letters, tileLetters(boardLetters),
                                          std::move(done));
}

std::vector<GamePos> MonsterTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* monster : getActiveNodes()) {
        if (!isImmortal(monster)) {
            const std::vector<GamePos> around = getNeighbors(monster->gamePos);
            cells.insert(cells.end(), around.begin(), around.end());
            continue;
        }
        // Here the whole way down is marked: with usable tiles under a monster at row 3, this
        // gives rows 2, 1 and 0, while the word hints use row 2 alone.
        for (LetterNode* below : getLetterNodesBelow(monster, false))
            cells.push_back(below->gamePos);
    }
    return cells;
}
