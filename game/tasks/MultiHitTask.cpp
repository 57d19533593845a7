/*
 * Places the blocks of a level, breaks those that a single word touches with enough tiles, and
 * looks for hints that would do so. config settles armour, count and cells before it hands them to
 * the base class, and entered later compares the tiles around each block with nodeArmor. The nodes
 * themselves carry an armour out of reach, so nodeArmor alone decides. getWordHints and
 * getHintGamePositions use the same threshold, first to choose the letters to search with and then
 * to find the cells for the word.
 */
#include "game/tasks/MultiHitTask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Create.h"
#include "engine/platform/Random.h"
#include "game/app/NodeFactory.h"
#include "game/app/StringUtils.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"
#include "game/tasks/MultiHitNode.h"
#include "game/tasks/TileLetters.h"
#include "game/words/LanguageManager.h"

namespace {

// Breaks only by its own rule: no number of ordinary hits reaches it.
constexpr int kUnbreakableArmor = 2147483647;
constexpr int kBlockZOrder = 1000;
// One above the block, so that the icon's cracks are drawn over it.
constexpr int kDamageZOrder = 1001;
constexpr float kDamageIconScale = 0.5f;
constexpr size_t kMaxIconDamages = 4;
// The separator between the letter groups of a multi-letter hint query.
constexpr const char* delimeter = "|";

int neighbourCount(GameNode* node, const std::vector<LetterNode*>& letters) {
    return static_cast<int>(std::count_if(letters.begin(), letters.end(), [node](LetterNode* letter) {
        return isNeighbors(letter->gamePos, node->gamePos);
    }));
}

}  // namespace

MultiHitTask* MultiHitTask::create() {
    return engine::createInitialized<MultiHitTask>();
}

void MultiHitTask::config(int difficulty) {
    const int armour =
        calcArmor(GAME_PLAY_CONFIG::MIN_MULTI_HIT_ARMOR, GAME_PLAY_CONFIG::MAX_MULTI_HIT_ARMOR);
    // The more tiles a block needs, the fewer blocks there are. The quotient is clamped between 1
    // and WORD_COUNT_LIMIT and then cut to a whole number: 3.7 gives 3 blocks, and 0.4 still gives
    // 1.
    const float wanted = GAME_PLAY_CONFIG::MULTI_HIT_DIFFICULTY_MUL * static_cast<float>(difficulty) /
                         static_cast<float>(armour);
    const int count =
        static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(GAME_PLAY_CONFIG::WORD_COUNT_LIMIT)));
    maxNodesOnBoard = count;
    nodeArmor = armour;
    nodeCount = count;

    // A reference to the manager's own list: cells erased from it below are no longer free for
    // anything placed later.
    std::vector<int>& freePositions = GamePlayManager::getInstance()->freePositions;
    std::vector<GamePos> freeCells;
    freeCells.reserve(freePositions.size());
    for (int cell : freePositions)
        freeCells.push_back(gamePosAbsToPoint(cell));

    std::vector<GamePos> candidates;
    fillAllRandomPoisitons(candidates);
    std::vector<GamePos> chosen;
    for (GamePos cell : candidates) {
        if (std::find(freeCells.begin(), freeCells.end(), cell) == freeCells.end())
            continue;
        chosen.push_back(cell);
        std::erase(freePositions, gamePosPointToAbs(cell));
    }
    // Cells dropped here stay taken from the free cells; they keep plain letters.
    while (static_cast<int>(chosen.size()) > count)
        chosen.erase(chosen.begin() + engine::Random::uniformInt(0, static_cast<int>(chosen.size()) - 1));

    // The nodes get the unbreakable armour here. The task's own armor is assigned after this call,
    // so it ends up as the real number of tiles needed.
    GameNodeTask::config(kUnbreakableArmor, chosen);
    setupTaskInfoNode();
    this->count = count;
    this->armor = armour;
}

// The column offset is drawn once per pair of columns and the row offset anew for each pair of
// rows. With column 2 and offset 1, the cells all lie in column 3, in rows such as 1, 2 and 5. As
// rows 1 and 2 show, cells from neighbouring pairs can still touch.
void MultiHitTask::fillAllRandomPoisitons(std::vector<GamePos>& cells) {
    for (int column = 0; column < GAME::COL_COUNT; column += 2) {
        const int columnOffset = engine::Random::uniformInt(0, 1);
        for (int row = 0; row < GAME::ROW_COUNT; row += 2) {
            const int rowOffset = engine::Random::uniformInt(0, 1);
            cells.emplace_back(static_cast<float>(column + columnOffset),
                               static_cast<float>(row + rowOffset));
        }
    }
}

std::string MultiHitTask::taskInfo() {
    return LanguageManager::getInstance()->getString("TASK_MULTI_HIT_INFO");
}

void MultiHitTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    std::vector<GameNode*> broken;
    for (GameNode* node : nodes) {
        // Blocks already broken and blocks held by a lock neither flash nor break.
        if (node->destroyed() || node->lockState != 0)
            continue;
        const int touching = neighbourCount(node, letters);
        // One touching tile is enough for the cracks to show, even when the word has too few to
        // break the block.
        if (touching > 0) {
            if (auto* block = dynamic_cast<MultiHitNode*>(node))
                block->showDamage();
        }
        // No damage carries over: a word with too few tiles around a block leaves it as it was.
        if (touching >= nodeArmor) {
            // Destroyed directly and not through hits, because hits could not use up the
            // unbreakable armour.
            node->destroy();
            broken.push_back(node);
        }
    }
    if (broken.empty())
        return;
    // Reached once per word after all blocks are judged, so several blocks broken together share
    // one animation call, one info update and one sound.
    animateDestroyFor(broken);
    updateInfo();
    playHitSound();
}

// Builds one letter group per active block with at least nodeArmor letter tiles around it. For
// nodeArmor 3, a block next to A, B, C and another next to D, E, F give A B C | D E F; a block
// with only two letters beside it adds nothing. When no block qualifies, done receives an empty
// result at once; otherwise it is handed on to HintManager.
void MultiHitTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> groups;
    for (GameNode* node : getActiveNodes()) {
        std::vector<std::string> around;
        for (LetterNode* letter : boardLetters) {
            if (isNeighbors(letter->gamePos, node->gamePos))
                around.push_back(letter->getLetter());
        }
        if (static_cast<int>(around.size()) < nodeArmor)
            continue;
        // Goes in before a group and not after it, so the first group has no separator in front.
        if (!groups.empty())
            groups.emplace_back(delimeter);
        groups.insert(groups.end(), around.begin(), around.end());
    }
    if (groups.empty()) {
        done({});
        return;
    }
    HintManager::getInstance()->wordsHint(WordHintType::containMultiLetters, nodeArmor, groups,
                                          tileLetters(boardLetters), std::move(done));
}

std::vector<GamePos> MultiHitTask::getHintGamePositions(const std::string& word) {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    if (scene != nullptr) {
        const std::vector<std::string> wordLetters = stringSplitOnSymbols(word);
        for (GameNode* node : nodes) {
            if (!node->used())
                continue;
            std::vector<GamePos> cells;
            // A neighbouring tile counts when it is not locked and its letter occurs in the word.
            for (GamePos cell : getNeighbors(node->gamePos)) {
                auto* letter = dynamic_cast<LetterNode*>(
                    scene->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)));
                if (letter == nullptr || letter->lockState != 0)
                    continue;
                if (std::find(wordLetters.begin(), wordLetters.end(), letter->getLetter()) ==
                    wordLetters.end())
                    continue;
                if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                    cells.push_back(cell);
            }
            // The hint spells its word around the first block it can break.
            if (static_cast<int>(cells.size()) >= nodeArmor)
                return cells;
        }
    }
    // Without a scene, or when no block has enough matching tiles, the base class chooses the
    // cells.
    return CollectNodeTask::getHintGamePositions(word);
}

engine::Node* MultiHitTask::createTaskIcon() {
    // Used with sine for x and cosine for y, so angle 0 points up and the order is left, right,
    // up, down. A nodeArmor of 3 shows cracks on the left, right and top.
    static const float angles[kMaxIconDamages] = {
        -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float>};
    BaseNode* icon = BaseNode::create();
    icon->addChild(NodeFactory::getInstance()->createSprite(TextureName::nodeMultiHit), kBlockZOrder);
    // The negative case is cut to 0 before the cast, as a negative number would turn into a huge
    // size_t. Armour above 4 still shows four cracks.
    const size_t damages = std::min(kMaxIconDamages, static_cast<size_t>(std::max(0, nodeArmor)));
    for (size_t i = 0; i < damages; ++i) {
        engine::Sprite* damage = NodeFactory::getInstance()->createSprite(TextureName::nodeMultiHitDamage);
        damage->setScale(kDamageIconScale);
        damage->setPosition(GAME::OBJECT_SIZE / 2 * std::sin(angles[i]),
                            GAME::OBJECT_SIZE / 2 * std::cos(angles[i]));
        icon->addChild(damage, kDamageZOrder);
    }
    return icon;
}

BaseNode* MultiHitTask::destroyAnimationNode(GameNode* node) {
    BaseNode* holder = BaseNode::create();
    engine::Sprite* block = NodeFactory::getInstance()->createSprite(TextureName::nodeMultiHit);
    holder->addChild(block);
    // Applied to the sprite and not to the holder, so the node given to the caller is not itself
    // rotated.
    addDestroyRotation(block);
    return holder;
}

GameNode* MultiHitTask::createNode() {
    MultiHitNode* block = MultiHitNode::create();
    block->owner = this;
    return block;
}
