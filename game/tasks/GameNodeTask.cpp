/*
 * Keeps the list of objects that make up a task's goal and feeds them to the board. The config
 * overloads and appendQueuedNode fill the list through appendNode, addNodes offers waiting objects
 * up to the board limit, and setupFinished destroys the leftovers for kinds that do not come
 * later. Progress is read from the objects' own state, so the list keeps destroyed ones and reset
 * can bring the same set back.
 */
#include "game/tasks/GameNodeTask.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/app/VectorUtils.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/PlayScene.h"
#include "game/tasks/TaskInfoNode.h"

namespace {

// The cells every task leaves free for the letters and the other tasks' objects.
int freeCellsFloor() {
    // The product is cut to a whole number: a share of 0.25 on 50 cells gives 37.5, so 37.
    return static_cast<int>((1 - GAME_PLAY_CONFIG::MAX_FIELD_COVERAGE_BY_TASK) *
                            static_cast<float>(GAME::ROW_COUNT * GAME::COL_COUNT));
}

}  // namespace

GameNodeTask::GameNodeTask() : maxNodesOnBoard(GAME::COL_COUNT * GAME::ROW_COUNT) {}

GameNodeTask::~GameNodeTask() {
    for (GameNode* node : nodes)
        node->release();
}

bool GameNodeTask::init() {
    if (!BaseTask::init())
        return false;
    // The number drops when the flying copy of a destroyed object reaches the icon.
    if (taskInfoNode != nullptr)
        taskInfoNode->delayDecrease = true;
    return true;
}

GameNode* GameNodeTask::appendNode(int armor, GamePos cell) {
    GameNode* node = createNode();
    if (node == nullptr)
        return nullptr;
    // The object comes autoreleased; this reference is given back in the destructor.
    node->retain();
    node->armor = armor;
    node->gamePos = cell;
    // Runs after the cell is set, so a kind can correct it: MonsterNode::reset moves the object to
    // the top row.
    node->reset();
    nodes.push_back(node);
    return node;
}

void GameNodeTask::config(int armor, int requested) {
    std::vector<int>& freeCells = GamePlayManager::getInstance()->freePositions;
    const auto floor = static_cast<size_t>(freeCellsFloor());
    std::vector<GamePos> cells;
    // The size is tested before each take, so the last one may leave one cell fewer than the
    // floor. The list can then end up shorter than requested, while count keeps the requested
    // number.
    while (static_cast<int>(cells.size()) < requested && freeCells.size() >= floor) {
        const int index = engine::Random::uniformInt(0, static_cast<int>(freeCells.size()) - 1);
        cells.push_back(gamePosAbsToPoint(freeCells[static_cast<size_t>(index)]));
        freeCells.erase(freeCells.begin() + index);
    }
    config(armor, cells);
    count = requested;
    this->armor = armor;
}

GameNode* GameNodeTask::appendQueuedNode(int armor) {
    // The first call stores the index and later ones keep it: with 5 placed objects it becomes 5,
    // then min(5, 6) is still 5.
    queuedFrom_ = std::min(queuedFrom_, nodes.size());
    return appendNode(armor, GamePos(0, 0));
}

void GameNodeTask::config(int armor, const std::vector<GamePos>& cells) {
    for (GamePos cell : cells)
        appendNode(armor, cell);
}

int GameNodeTask::nodesLeft() const {
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [](GameNode* node) { return !node->destroyed(); }));
}

std::vector<GameNode*> GameNodeTask::getActiveNodes() const {
    return vectorFiltered(nodes, [](GameNode* node) { return node->used() && node->lockState == 0; });
}

std::vector<GamePos> GameNodeTask::positions() {
    // A negative limit is raised to 0 first, as the cast would turn it into a huge size.
    const size_t taken = std::min(nodes.size(), static_cast<size_t>(std::max(maxNodesOnBoard, 0)));
    std::vector<GamePos> cells;
    cells.reserve(taken);
    for (size_t i = 0; i < taken; ++i) {
        // With 3 placed objects, 2 queued ones and a limit of 5, the first three cells are
        // reported at once and the other two only when their objects are on the board.
        if (i < queuedFrom_ || nodes[i]->used())
            cells.push_back(nodes[i]->gamePos);
    }
    return cells;
}

std::vector<GamePos> GameNodeTask::tipsPositions() {
    std::vector<GamePos> cells = positions();
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    vectorFilter(cells, [scene](GamePos cell) {
        GameNode* node =
            scene != nullptr ? scene->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)) : nullptr;
        return node != nullptr && node->used() && node->lockState == 0;
    });
    return cells;
}

void GameNodeTask::reset() {
    for (GameNode* node : nodes)
        node->reset();
}

bool GameNodeTask::completed() {
    return nodesLeft() == 0;
}

int GameNodeTask::baseScores() {
    return nodeCount * scoreMul();
}

std::vector<GameNode*> GameNodeTask::addNodes() {
    const auto onBoard = static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [](GameNode* node) { return node->used(); }));
    std::vector<GameNode*> batch;
    for (GameNode* node : nodes) {
        // With a limit of 3 and 2 objects on the board, the batch gets one object however many
        // wait.
        if (onBoard + static_cast<int>(batch.size()) >= maxNodesOnBoard)
            break;
        if (node->unusedYet())
            batch.push_back(node);
    }
    return batch;
}

void GameNodeTask::setupFinished() {
    if (appearAfterSetup())
        return;
    bool dropped = false;
    for (GameNode* node : nodes) {
        if (!node->unusedYet())
            continue;
        // Objects that will never appear must not count as left, or the task could not be
        // completed.
        node->destroy();
        dropped = true;
    }
    if (dropped && taskInfoNode != nullptr)
        taskInfoNode->setLeftCountQuiet(leftCount());
}

void GameNodeTask::playHitSound() {
    SoundManager::getInstance()->playSound(SoundType::taskCommonHit);
}
