/*
 * Places objects on the top row and finds the letter tiles that stand between such an object and
 * the bottom. The chosen cells are taken out of the shared free list before the objects are made
 * through the base class.
 */
#include "game/tasks/FallNodeTask.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"

namespace {

// Null for an empty cell, for an object that is not a letter and for a locked letter alike.
LetterNode* usableLetterAt(const PlayScene& scene, GamePos cell) {
    auto* letter =
        dynamic_cast<LetterNode*>(scene.getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    return letter != nullptr && letter->lockState == 0 ? letter : nullptr;
}

}  // namespace

void FallNodeTask::configOnTopOnly(int armor, int requested) {
    std::vector<int> columns;
    for (int c = 0; c < GAME::COL_COUNT; ++c)
        columns.push_back(c);
    // Random columns are thrown out until the requested number is left, so the rest are distinct
    // and in ascending order. A column whose top cell is taken is not replaced by another: 3
    // requested with one taken gives 2 objects.
    while (!columns.empty() && static_cast<int>(columns.size()) > requested) {
        const int index = engine::Random::uniformInt(0, static_cast<int>(columns.size()) - 1);
        columns.erase(columns.begin() + index);
    }
    std::vector<int>& freeCells = GamePlayManager::getInstance()->freePositions;
    std::vector<GamePos> cells;
    for (int c : columns) {
        const GamePos top(static_cast<float>(c), static_cast<float>(GAME::ROW_COUNT - 1));
        const auto found = std::find(freeCells.begin(), freeCells.end(), gamePosPointToAbs(top));
        if (found == freeCells.end())
            continue;
        freeCells.erase(found);
        cells.push_back(top);
    }
    config(armor, cells);
    count = requested;
    this->armor = armor;
}

std::vector<LetterNode*> FallNodeTask::getLetterNodesBelow(GameNode* node, bool firstOnly) {
    std::vector<LetterNode*> below;
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    if (scene == nullptr)
        return below;
    const float column = node->gamePos.x;
    // For an object at row 3 the rows 2, 1 and 0 are looked at; on row 0 the result is empty.
    for (int row = static_cast<int>(node->gamePos.y) - 1; row >= 0; --row) {
        const GamePos cell(column, static_cast<float>(row));
        if (LetterNode* letter = usableLetterAt(*scene, cell)) {
            below.push_back(letter);
        } else {
            for (GamePos side : getHorizontalNeighbors(cell)) {
                if (LetterNode* beside = usableLetterAt(*scene, side))
                    below.push_back(beside);
            }
        }
        // Checked after a whole row, so the nearest result can be two tiles, one on each side of a
        // blocked cell.
        if (firstOnly && !below.empty())
            break;
    }
    return below;
}
