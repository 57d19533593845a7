/*
 * Works out at which level a task or barrier kind first turns up and turns that into the tips due
 * for a level. The constructor walks the levels through the play factory and fills the maps; later
 * queries compare the asked level with them and let the tips helper test and record in one step.
 * Texts come from the type descriptions and the language strings, positions from the play manager
 * and its running scene, so tips should be asked for once the level is set up.
 */
#include "game/play/GamePlayTipsManager.h"

#include <algorithm>
#include <memory>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/TextFormat.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintType.h"
#include "game/play/PlayScene.h"
#include "game/words/LanguageManager.h"

namespace {

std::unique_ptr<GamePlayTipsManager>& instancePointer() {
    static std::unique_ptr<GamePlayTipsManager> instance;
    return instance;
}

// True only the first time a value is met, since finding it also removes it. The level walk relies
// on this to keep the lowest level of a kind.
template <typename T>
bool takeOut(std::vector<T>& values, T value) {
    auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

std::string gameTipTypeHintText(HintType hint) {
    return formatText(LanguageManager::getString("GAME_TIP_HINT"),
                      {hintTypeName(hint), hintTypeDescription(hint)});
}

// A random cell of the list as a world point of the running level scene.
TextTipData tipAt(const std::string& text, const std::vector<GamePos>& cells) {
    // The list must not be empty, or the upper bound would be -1; the callers check this first.
    // With 5 cells the index is drawn from 0 to 4.
    const GamePos cell = cells[engine::Random::uniformInt(0, static_cast<int>(cells.size()) - 1)];
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    return {text, scene != nullptr ? scene->convertGamePosToWorldPos(cell) : engine::Vec2()};
}

}  // namespace

std::string gameTipTypeText(GameTipType type) {
    switch (type) {
        case GameTipType::enterWord:
            // Two sentences: where to send the word, then the rule it serves.
            return LanguageManager::getString("GAME_TIP_ENTER_WORD") + " " +
                   LanguageManager::getString("GAME_RULE_MAIN_TEXT");
        case GameTipType::wordCountLimit:
            return LanguageManager::getString("GAME_TIP_WORD_COUNT_LIMIT");
        case GameTipType::anyLetterHint:
            return gameTipTypeHintText(HintType::anyLetter);
        case GameTipType::wordHint:
            return gameTipTypeHintText(HintType::word);
        case GameTipType::refreshLettersHint:
            return gameTipTypeHintText(HintType::refreshLetters);
        default:
            return "";
    }
}

GamePlayTipsManager* GamePlayTipsManager::getInstance() {
    std::unique_ptr<GamePlayTipsManager>& instance = instancePointer();
    if (!instance)
        instance.reset(new GamePlayTipsManager());
    return instance.get();
}

// Pointers obtained from getInstance earlier dangle after this call. The next getInstance builds a
// new manager, which walks the levels again.
void GamePlayTipsManager::resetInstance() {
    instancePointer().reset();
}

GamePlayTipsManager::GamePlayTipsManager() {
    fillTypes();
}

// Levels are walked upwards and a kind leaves its waiting list when first met. A kind found in
// levels 3 and 7 is stored with 3; at 7 takeOut returns false and the map stays as it is. Kinds
// with an empty description never enter the task or barrier lists, so they get no tip from those
// maps.
void GamePlayTipsManager::fillTypes() {
    std::vector<TaskType> describedTasks;
    for (TaskType type : taskTypeAllTypes()) {
        if (!taskTypeDescription(type).empty())
            describedTasks.push_back(type);
    }
    std::vector<BarrierType> describedBarriers;
    for (int value = static_cast<int>(barrierTypeFirstType());
         value <= static_cast<int>(barrierTypeLastType()); ++value) {
        if (!barrierTypeDescription(static_cast<BarrierType>(value)).empty())
            describedBarriers.push_back(static_cast<BarrierType>(value));
    }
    std::vector<TaskType> wordTypes = taskTypeAllWordTypes();
    GamePlayFactory* factory = GamePlayFactory::getInstance();
    for (int level = 1; level <= GAME_PLAY_CONFIG::HARDEST_LEVEL; ++level) {
        // Once nothing is left to find, the remaining levels need not be composed.
        if (describedTasks.empty() && describedBarriers.empty() && wordTypes.empty())
            return;
        const std::vector<TaskType> levelTasks = factory->taskTypes(level);
        const std::vector<BarrierType> levelBarriers = factory->barrierTypes(level, levelTasks);
        for (TaskType type : levelTasks) {
            // Two separate tests, because a word kind that also has a description belongs in both
            // maps.
            if (takeOut(describedTasks, type))
                taskLevels[type] = level;
            if (takeOut(wordTypes, type))
                wordTaskLevels[type] = level;
        }
        if (describedBarriers.empty())
            continue;
        for (BarrierType type : levelBarriers) {
            if (takeOut(describedBarriers, type))
                barrierLevels[type] = level;
        }
    }
}

std::vector<TextTipData> GamePlayTipsManager::gameNodeTipsForLevel(int level) {
    std::vector<TextTipData> list;
    addGameTips(list, level);
    addTaskTips(list, level);
    addBarrierTips(list, level);
    return list;
}

void GamePlayTipsManager::addGameTips(std::vector<TextTipData>& list, int level) {
    for (GameTipType type : gameTipTypeAllValues()) {
        // The level is compared first because canShowGameTip records the tip; swapped, tips of
        // other levels would be marked as shown.
        if (gameTipTypeLevel(type) == level && tips.canShowGameTip(type))
            list.push_back(gameTipTypeGetData(type));
    }
}

void GamePlayTipsManager::addTaskTips(std::vector<TextTipData>& list, int level) {
    std::vector<TaskType> due;
    for (const auto& [type, firstLevel] : taskLevels) {
        if (firstLevel == level && tips.canShowTaskTip(type))
            due.push_back(type);
    }
    // These kinds are already recorded, so one without cells on the board adds no tip now and is
    // not offered again.
    for (TaskType type : due) {
        const std::vector<GamePos> cells = GamePlayManager::getInstance()->getTipsPositionsForTaskType(type);
        if (!cells.empty())
            list.push_back(tipAt(taskTypeDescription(type), cells));
    }
}

void GamePlayTipsManager::addBarrierTips(std::vector<TextTipData>& list, int level) {
    std::vector<BarrierType> due;
    for (const auto& [type, firstLevel] : barrierLevels) {
        if (firstLevel == level && tips.canShowBarrierTip(type))
            due.push_back(type);
    }
    for (BarrierType type : due) {
        const std::vector<GamePos> cells =
            GamePlayManager::getInstance()->getTipsPositionsForBarrierType(type);
        if (!cells.empty())
            list.push_back(tipAt(barrierTypeDescription(type), cells));
    }
}

// Shares its record with addTaskTips, so a kind present in both maps is given out by whichever
// asks first. It stops at the first hit and leaves further kinds of the level unrecorded; asking
// again returns the next one, and None when they run out.
TaskType GamePlayTipsManager::wordTaskFirstTimeForLevel(int level) {
    for (const auto& [type, firstLevel] : wordTaskLevels) {
        if (firstLevel == level && tips.canShowTaskTip(type))
            return type;
    }
    return TaskType::None;
}

bool GamePlayTipsManager::canShowGameTipEarlier(GameTipType type, int level) {
    // For a tip of level 5, asking at level 3 may return true and records it, so addGameTips skips
    // it at level 5. Asking at level 6 returns false and records nothing.
    if (gameTipTypeLevel(type) < level)
        return false;
    return tips.canShowGameTip(type);
}

TextTipData GamePlayTipsManager::gameTipTypeGetData(GameTipType type) {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    // Without a running scene the tip keeps its text and gets a default position.
    return {gameTipTypeText(type), scene != nullptr ? scene->getWorldPosForTip(type) : engine::Vec2()};
}
