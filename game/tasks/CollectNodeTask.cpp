/*
 * Handles the tasks whose objects are worn down by words entered next to them. entered counts the
 * touching letters of each object, hits it, and then updates the widget and plays a sound once for
 * the whole word. The hints work from the same neighbour rule, so they point to the tiles that
 * would do damage. Subclasses supply the objects, the sound and the flight.
 */
#include "game/tasks/CollectNodeTask.h"

#include <algorithm>

#include "game/app/Constants.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GameNode.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"

void CollectNodeTask::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    if (completed())
        return;
    bool hitAny = false;
    std::vector<GameNode*> destroyedNodes;
    // A hit may change what the task holds; the objects stay retained by the task meanwhile.
    const std::vector<GameNode*> current = nodes;
    for (GameNode* node : current) {
        // Objects not in use and locked ones take no damage, even with letters beside them.
        if (!node->used() || node->lockState != 0)
            continue;
        // Damage grows with the letters: a word with 2 tiles beside the object hits it once with
        // 2.
        const auto touching =
            static_cast<int>(std::count_if(letters.begin(), letters.end(), [node](LetterNode* tile) {
                return isNeighbors(tile->gamePos, node->gamePos);
            }));
        if (touching == 0)
            continue;
        node->hit(touching);
        hitAny = true;
        // Listed once even if the object stood in the list twice, so it does not fly twice.
        if (node->destroyed() &&
            std::find(destroyedNodes.begin(), destroyedNodes.end(), node) == destroyedNodes.end())
            destroyedNodes.push_back(node);
    }
    // Also called with an empty list when nothing broke, so an override has to accept that.
    animateDestroyFor(destroyedNodes);
    if (!hitAny)
        return;
    updateInfo();
    playHitSound();
}

void CollectNodeTask::getWordHints(const std::vector<LetterNode*>& boardLetters, WordHintsCallback done) {
    std::vector<std::string> nearLetters;
    for (GameNode* node : getActiveNodes()) {
        for (LetterNode* tile : boardLetters) {
            if (isNeighbors(tile->gamePos, node->gamePos))
                nearLetters.push_back(tile->getLetter());
        }
    }
    if (nearLetters.empty()) {
        done({});
        return;
    }
    std::vector<std::string> allLetters;
    allLetters.reserve(boardLetters.size());
    for (LetterNode* tile : boardLetters)
        allLetters.push_back(tile->getLetter());
    // The first list holds the letters worth using, and a letter beside two objects appears in it
    // twice; the second holds the whole board, which the word is built from.
    HintManager::getInstance()->wordsHint(WordHintType::containLetter, 0, nearLetters, allLetters,
                                          std::move(done));
}

std::vector<GamePos> CollectNodeTask::getHintGamePositions(const std::string& word) {
    std::vector<GamePos> cells;
    for (GameNode* node : nodes) {
        if (!node->used())
            continue;
        for (GamePos cell : getNeighbors(node->gamePos)) {
            // Objects side by side share neighbours, and each cell is reported once.
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    return cells;
}

int CollectNodeTask::calcArmor(int minArmor, int maxArmor) {
    const int level = UserInfoManager::getInstance()->gameData()->getInt(GameDataType::level);
    // Capped at 1, so levels beyond the hardest one do not raise the armor above maxArmor.
    const float progress =
        std::min(static_cast<float>(level) / static_cast<float>(GAME_PLAY_CONFIG::HARDEST_LEVEL), 1.0f);
    // Moves evenly from minArmor to maxArmor and cuts the fraction: at 0.6 of the way from 1 to 5
    // it is 0.6 * 4 + 1 = 3.4, so 3. The result is also stored in the task's armor.
    armor =
        static_cast<int>(progress * static_cast<float>(maxArmor - minArmor) + static_cast<float>(minArmor));
    return armor;
}
