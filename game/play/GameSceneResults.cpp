/*
 * Carries a level from its start to its outcome on the scene's side. setupGamePlay() ties the
 * scene to the play manager, and configGamePlay() prepares the tasks, the limit icon and the
 * music. handleGameResults() later marks the game as over and, after a delay, takes either the
 * winning or the losing path. The winning path totals the scores, raises the level, pays rubies,
 * saves and only then shows its alert. The scene's fields, such as enteredWords, levelScores and
 * firstTry, carry the data between these steps.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/app/AnimationUtils.h"
#include "game/app/MoneyManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelFirstTry.h"
#include "game/play/LevelRewards.h"
#include "game/play/PlayProgress.h"
#include "game/play/Walker.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/LivesManager.h"
#include "game/tasks/BaseTask.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Reads the save record at each call, so the answer changes as soon as handleCompletedGame()
// raises the level.
int currentLevel() {
    return UserInfoManager::getInstance()->gameData()->getLevel();
}

}  // namespace

void GameScene::setupGamePlay() {
    GamePlayManager* play = GamePlayManager::getInstance();
    // The callback holds a bare this, so it may be called only while the scene lives.
    play->limitChangedCallback = [this](BaseLimit* limit) { limitCounter->setValue(limit->value()); };
    play->gameScene = this;
}

void GameScene::configGamePlay() {
    GamePlayManager* play = GamePlayManager::getInstance();
    play->config(1);
    play->updateInfo();
    configTaskNode();
    setupLimitIcon();
    const std::vector<BaseTask*> tasks = play->getTasks();
    // The first task picks the track; a level without tasks gets musicGame.
    const SoundType music =
        tasks.empty() ? SoundType::musicGame : taskTypeMusic(tasks.front()->getTaskType());
    // A track that is already the current one is not started again, so it plays on across levels
    // that share it.
    if (music != SoundManager::getInstance()->getCurrentMusic())
        SoundManager::getInstance()->playMusic(music);
}

void GameScene::handleGameResults(const std::vector<GameResult>& results) {
    if (results.empty())
        return;
    // Set at once rather than in the delayed block, so that the level already counts as over
    // during the wait.
    gameOver = true;
    const float delay = GamePlayManager::getInstance()->gameResultAlertDelay(maxFallDuration);
    // The results are copied into the block because the caller's vector may be gone when it runs.
    // One success outweighs all else: a list with a failure and a success is a win.
    nodeCallBlock(this, delay, [this, results] {
        if (std::find(results.begin(), results.end(), GameResult::success) != results.end())
            handleCompletedGame();
        else
            handleFailedGame(results);
    });
}

// The level number is not changed by a loss, so the player stays on the same level.
void GameScene::handleFailedGame(const std::vector<GameResult>& results) {
    AnalyticsManager::logEvent(AnalyticsKey::level, "lose", std::to_string(currentLevel()), 0);
    UserInfoManager::getInstance()->saveGameData(true);
    showFailedAlert(results);
}

void GameScene::handleCompletedGame() {
    SoundManager::getInstance()->stopMusic(false);
    DailyQuestManager::getInstance()->updateQuest(DailyQuestType::levelComplete);
    LivesManager::getInstance()->addLives(1);
    levelScores = GamePlayManager::getInstance()->getScores();
    // The bot's refresh markers are no words of the level.
    const std::vector<std::string> words = Walker::getInstance()->withoutRefreshMarkers(enteredWords);
    // Added before logCompletedGame(), which reports the total of levelScores.
    levelScores.bonus += enteredWordsBonus(words);
    // Has to run before the level is raised, or the win would be logged under the next level.
    logCompletedGame();

    GameData* data = UserInfoManager::getInstance()->gameData();
    // The highest level is played again rather than wrapping to a negative one.
    if (data->getLevel() < std::numeric_limits<int>::max())
        data->setInt(GameDataType::level, data->getLevel() + 1);

    PlayProgress* progress = PlayProgress::current();
    const float firstTryBonus = progress->setBonusValue(SetBonusType::RUBIES_FIRST_TRY);
    const float levelBonus = progress->setBonusValue(SetBonusType::RUBIES_EVERY_LEVEL);
    // firstTry was settled earlier by setLevelFirstTimeInfo(). The two bonus values are also
    // tested on their own below, so that a set's effect is logged only where it had a value above
    // 0.
    rubyReward = levelRubyReward(firstTry, firstTryBonus, levelBonus);
    if (firstTry && firstTryBonus > 0)
        AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "extraRybyLevelCompletionFirstTry", 0);
    if (levelBonus > 0)
        AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "extraRybyLevelCompletion", 0);
    if (rubyReward > 0)
        MoneyManager::getInstance()->add(MoneyType::ruby, rubyReward);

    // Comes after the level and the rubies have changed, as an earlier save would miss the raised
    // level.
    UserInfoManager::getInstance()->saveGameData(true);
    showSuccessAlert();
}

void GameScene::logCompletedGame() {
    const int level = currentLevel();
    const int total = levelScores.getAllScores();
    AnalyticsManager::logEvent(AnalyticsKey::level, "win", StringsUtils::getValueIntervalString(level, 100),
                               0);
    AnalyticsManager::logEvent(AnalyticsKey::coins, "perLevel",
                               StringsUtils::getValueIntervalString(total, 100), 0);
    // Adds the level's score to the coins held now, so it must run before that score is paid out,
    // or the score would count twice.
    AnalyticsManager::logEvent(AnalyticsKey::coins, "all",
                               StringsUtils::getValueIntervalString(
                                   total + MoneyManager::getInstance()->getCount(MoneyType::coins), 100000),
                               0);
    std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    // Sorts a local copy by type number, so the same mix of tasks gives the same joined name
    // whatever their order in the level. The manager's own order is not touched.
    std::sort(tasks.begin(), tasks.end(), [](BaseTask* a, BaseTask* b) {
        return static_cast<int>(a->getTaskType()) < static_cast<int>(b->getTaskType());
    });
    std::vector<std::string> names;
    for (BaseTask* task : tasks)
        names.push_back(taskTypeDebugName(task->getTaskType()));
    AnalyticsManager::logEvent(
        AnalyticsKey::levelWordsCount, stringsJoin(names, "-"),
        std::to_string(Walker::getInstance()->withoutRefreshMarkers(enteredWords).size()), 0);
}

void GameScene::setLevelFirstTimeInfo(bool firstWord) {
    // The stored answer is used at the end of the level, where it decides the first-try rubies.
    firstTry = updateLevelFirstTry(firstWord, currentLevel());
}

void GameScene::continueGame() {
    GamePlayManager::getInstance()->continueGame();
    gameOver = false;
}
