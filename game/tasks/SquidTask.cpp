/*
 * Runs the squids of a level: plans their number, lets them climb one letter per turn and reports
 * when one is on the top row. takeTurn first moves the squids already riding and then seats
 * waiting ones on the bottom row. getGameResult notes those at the top in reachedSquids, and
 * continueGame moves them down or off the board and empties the list. Climbing, the result check
 * and positions all go by the ridden letter and pass over squids that have none.
 */
#include "game/tasks/SquidTask.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/RunningGameScene.h"
#include "game/tasks/SquidNode.h"
#include "game/words/LanguageManager.h"

namespace {

constexpr int kMostSquids = 15;
constexpr int kSquidsPerBoardPlace = 3;
constexpr int kLevelsWithFirstArmor = 3;

// The letter on the cell when it is there and nothing holds it.
LetterNode* freeLetterAt(const GameScene& scene, int column, int row) {
    auto* letter = dynamic_cast<LetterNode*>(scene.getNode(column, row));
    return letter != nullptr && letter->lockState == 0 ? letter : nullptr;
}

}  // namespace

BaseTask* SquidTask::create() {
    return engine::createInitialized<SquidTask>();
}

SquidTask::~SquidTask() {
    // A squid must not stay on a letter of the board once its task is gone.
    for (GameNode* node : nodes)
        node->reset();
}

// Levels whose number divides by 3 get the minimum armour; the others leave the choice to the base
// class.
int SquidTask::calcArmor(int minArmor, int maxArmor) {
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    if (level % kLevelsWithFirstArmor == 0)
        return minArmor;
    return CollectNodeTask::calcArmor(minArmor, maxArmor);
}

void SquidTask::config(int difficulty) {
    const int squidArmor = calcArmor(GAME_PLAY_CONFIG::MIN_SQUID_ARMOR, GAME_PLAY_CONFIG::MAX_SQUID_ARMOR);
    // Difficulty 40 with armour 3 gives 13 squids in total, and no difficulty gives more than 15.
    // A third of them, rounded up, may be on the board together: 5 of the 13, if there are that
    // many columns. The armour must not be 0, since it is the divisor.
    const int squids = std::min(difficulty / squidArmor, kMostSquids);
    nodeArmor = squidArmor;
    nodeCount = squids;
    maxNodesOnBoard = std::min(divIntRoundUp(squids, kSquidsPerBoardPlace), GAME::COL_COUNT);

    // The bottom cells of as many columns as squids may be on the board stay letters for them.
    std::vector<int> columns;
    for (int column = 0; column < GAME::COL_COUNT; ++column)
        columns.push_back(column);
    while (static_cast<int>(columns.size()) > maxNodesOnBoard)
        columns.erase(columns.begin() + engine::Random::uniformInt(0, static_cast<int>(columns.size()) - 1));
    std::vector<int>& freeCells = GamePlayManager::getInstance()->freePositions;
    for (int column : columns) {
        const int cell = gamePosPointToAbs({static_cast<float>(column), 0});
        freeCells.erase(std::remove(freeCells.begin(), freeCells.end(), cell), freeCells.end());
    }

    // One entry per squid. The cell (0, 0) is not where a squid appears: jumpToNode writes the
    // real cell when it gets a letter.
    GameNodeTask::config(squidArmor, std::vector<GamePos>(static_cast<size_t>(squids), GamePos(0, 0)));
    count = squids;
    armor = squidArmor;
}

GameNode* SquidTask::createNode() {
    SquidNode* squid = SquidNode::create();
    squid->owner = this;
    return squid;
}

int SquidTask::scoreMul() {
    return nodeArmor * SCORE::SQUID_PER_ARMOR;
}

BaseNode* SquidTask::destroyAnimationNode(GameNode* node) {
    BaseNode* standIn = BaseNode::create();
    standIn->addChild(NodeFactory::getInstance()->createSprite(TextureName::nodeSquid));
    addDestroyRotation(standIn);
    return standIn;
}

engine::Node* SquidTask::createTaskIcon() {
    return NodeFactory::getInstance()->createSprite(TextureName::nodeSquid);
}

std::string SquidTask::taskInfo() {
    return LanguageManager::getString("TASK_SQUID_INFO");
}

void SquidTask::reset() {
    GameNodeTask::reset();
    // Squids noted before a reset must not be moved by a later continueGame.
    reachedSquids.clear();
}

void SquidTask::takeTurn() {
    if (completed())
        return;
    // Both results are stored first so that both steps run; joining the calls with || would skip
    // the adding whenever a squid had climbed. Climbing goes first, so a newcomer does not climb
    // in the turn it arrives, and a letter just left on the bottom row can take one. However many
    // squids jump, the sound plays once.
    const bool climbed = moveExistNodesUpIfPossible();
    const bool added = addNodesIfNeeded();
    if (climbed || added)
        SoundManager::getInstance()->playSound(SoundType::taskSquidJump);
}

bool SquidTask::moveExistNodesUpIfPossible() {
    GameScene* scene = runningGameScene();
    if (scene == nullptr)
        return false;
    bool moved = false;
    // The order of nodes matters when squids sit above one another. With squids on rows 2 and 3 of
    // a column, the lower one can follow only if the upper one was handled first and has unlocked
    // its letter; otherwise it waits a turn.
    for (GameNode* node : nodes) {
        auto* squid = static_cast<SquidNode*>(node);
        if (!squid->used() || squid->ridden == nullptr)
            continue;
        const GamePos cell = squid->ridden->gamePos;
        if (LetterNode* above =
                freeLetterAt(*scene, static_cast<int>(cell.x), static_cast<int>(cell.y) + 1)) {
            squid->jumpToNode(above);
            moved = true;
        } else {
            // The letter may have fallen since the last jump, so the squid's row is brought back
            // in line with it.
            squid->gamePos.y = cell.y;
        }
    }
    return moved;
}

bool SquidTask::addNodesIfNeeded() {
    GameScene* scene = runningGameScene();
    if (scene == nullptr)
        return false;
    const std::vector<GameNode*> waiting = GameNodeTask::addNodes();
    std::vector<LetterNode*> candidates;
    // At most one letter per column is taken, so two newcomers cannot land on the same one.
    for (int column = 0; column < GAME::COL_COUNT; ++column) {
        if (LetterNode* letter = freeLetterAt(*scene, column, 0))
            candidates.push_back(letter);
    }
    std::shuffle(candidates.begin(), candidates.end(), engine::Random::engine());
    // With 3 squids waiting and 2 free letters, 2 are seated and the third gets no letter this
    // turn.
    const size_t added = std::min(waiting.size(), candidates.size());
    for (size_t i = 0; i < added; ++i)
        static_cast<SquidNode*>(waiting[i])->jumpToNode(candidates[i]);
    return added > 0;
}

// Adds a squid to reachedSquids only once, even if the result is asked for several times before
// continueGame clears the list.
std::vector<GameResult> SquidTask::getGameResult() {
    bool reached = false;
    for (GameNode* node : nodes) {
        auto* squid = static_cast<SquidNode*>(node);
        if (!squid->used() || squid->ridden == nullptr ||
            static_cast<int>(squid->ridden->gamePos.y) != GAME::ROW_COUNT - 1)
            continue;
        reached = true;
        if (std::find(reachedSquids.begin(), reachedSquids.end(), squid) == reachedSquids.end())
            reachedSquids.push_back(squid);
    }
    if (!reached)
        return {};
    return {GameResult::squidReached};
}

void SquidTask::continueGame() {
    GameScene* scene = runningGameScene();
    // jumpToNode locks the chosen letter at once, so the next squid in the list is given a
    // different one. Without a scene no squid is moved, but the list is still cleared.
    for (SquidNode* squid : reachedSquids) {
        if (scene == nullptr)
            break;
        // A squid left on the top row would lose the level again with the next word.
        if (LetterNode* letter = continueLetterFor(*scene, static_cast<int>(squid->gamePos.x)))
            squid->jumpToNode(letter);
        else
            squid->leaveBoard();
    }
    reachedSquids.clear();
}

LetterNode* SquidTask::continueLetterFor(const GameScene& scene, int column) {
    // Its own column first, then the nearest ones, left before right; never the top row.
    std::vector<int> columns{column};
    // From column 2 the order is 2, 1, 3, 0, 4, -1, 5 and so on; columns off the board are skipped
    // below. Distances up to COL_COUNT - 1 reach the far side even from an edge column.
    for (int distance = 1; distance < GAME::COL_COUNT; ++distance) {
        columns.push_back(column - distance);
        columns.push_back(column + distance);
    }
    for (int side : columns) {
        if (side < 0 || side >= GAME::COL_COUNT)
            continue;
        // Searches from the bottom up, so the squid lands on the lowest free letter and has the
        // longest climb ahead.
        for (int row = 0; row < GAME::ROW_COUNT - 1; ++row) {
            if (LetterNode* letter = freeLetterAt(scene, side, row))
                return letter;
        }
    }
    return nullptr;
}

// Takes the cells from the letters, because a squid's own gamePos can lag behind after a fall
// until the next turn.
std::vector<GamePos> SquidTask::positions() {
    std::vector<GamePos> cells;
    for (GameNode* node : nodes) {
        auto* squid = static_cast<SquidNode*>(node);
        if (squid->used() && squid->ridden != nullptr)
            cells.push_back(squid->ridden->gamePos);
    }
    return cells;
}
