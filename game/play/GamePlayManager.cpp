/*
 * Runs the rules of the current level: it owns the tasks, barriers and limit, passes board events
 * on to them and gathers their verdicts. config builds a level, reset restarts the same one and
 * erase lets it go. entered opens each word by clearing the per-word flags; results then collect
 * in gameResults until continueGame, reset or config empties it. Word hints arrive through
 * callbacks, and hintGeneration marks the answers that belong to a level since released or
 * restarted.
 */
#include "game/play/GamePlayManager.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/platform/Random.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/UserInfoManager.h"
#include "game/app/VectorUtils.h"
#include "game/barriers/BaseBarrier.h"
#include "game/barriers/CoverNode.h"
#include "game/barriers/CoverSpreadLogic.h"
#include "game/play/GameNode.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayProgress.h"
#include "game/play/PlayScene.h"
#include "game/play/WordCountLimit.h"
#include "game/tasks/BaseTask.h"
#include "game/words/DatabaseManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// The node when it is a letter tile under a cover, else null.
LetterNode* coveredLetter(engine::Node* node) {
    auto* letter = dynamic_cast<LetterNode*>(node);
    if (letter == nullptr || letter->lockState == 0)
        return nullptr;
    // A lock alone does not count; a CoverNode must also be among the children, since that is what
    // uncoverDestroyed takes off.
    const auto& children = letter->getChildren();
    const bool covered = std::any_of(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<CoverNode*>(child) != nullptr;
    });
    return covered ? letter : nullptr;
}

}  // namespace

// One word-hint collection: the answers still awaited and the lists gathered so far. Each request has its
// own, so overlapping requests never touch each other's counts.
struct GamePlayManager::HintCollection {
    // The value of hintGeneration when the request began; a different value later means the level
    // was released or reset.
    int generation = 0;
    // Answers still to come in the current round, first from the tasks and then, if those gave no
    // words, from the barriers.
    int pending = 0;
    std::vector<LetterNode*> letters;
    WordHintsCallback done;
    // Holds only non-empty answers, in order of arrival. During the task round priorities runs
    // parallel to it; barrier answers add no priority.
    std::vector<std::vector<std::string>> lists;
    std::vector<int> priorities;
};

GamePlayManager* GamePlayManager::getInstance() {
    static GamePlayManager manager;
    return &manager;
}

// Finds the level's objects that implement an interface, tasks before barriers. Callers that take
// the first item or stop early depend on that order.
template <typename Interface>
std::vector<Interface*> GamePlayManager::getTaskBarrierItems() const {
    std::vector<Interface*> items;
    for (BaseTask* task : tasks) {
        if (auto* item = dynamic_cast<Interface*>(task))
            items.push_back(item);
    }
    for (BaseBarrier* barrier : barriers) {
        if (auto* item = dynamic_cast<Interface*>(barrier))
            items.push_back(item);
    }
    return items;
}

void GamePlayManager::releaseLevel() {
    for (BaseTask* task : tasks)
        task->release();
    for (BaseBarrier* barrier : barriers)
        barrier->release();
    if (limit != nullptr)
        limit->release();
    tasks.clear();
    barriers.clear();
    limit = nullptr;
    // Makes every hint request still under way stale, so late answers no longer touch the released
    // objects' words.
    ++hintGeneration;
}

void GamePlayManager::takeLevel(std::vector<BaseTask*> newTasks, std::vector<BaseBarrier*> newBarriers,
                                BaseLimit* newLimit) {
    // The new objects arrive autoreleased. Each is retained below, and releaseLevel gives back
    // exactly that one reference, so a previous level must be released before this overwrites the
    // lists.
    tasks = std::move(newTasks);
    barriers = std::move(newBarriers);
    limit = newLimit;
    configLimit();
    for (BaseTask* task : tasks)
        task->retain();
    for (BaseBarrier* barrier : barriers)
        barrier->retain();
    if (limit != nullptr)
        limit->retain();
}

void GamePlayManager::config(int difficulty) {
    releaseLevel();
    freePositions.clear();
    // Every cell index starts out free: 0 to 59 on a board of 6 by 10.
    for (int cell = 0; cell < GAME::COL_COUNT * GAME::ROW_COUNT; ++cell)
        freePositions.push_back(cell);
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    GamePlay play = GamePlayFactory::getInstance()->createGamePlay(level);
    takeLevel(std::move(play.tasks), std::move(play.barriers), play.limit);
    // The dictionary prefers, among the forms of an entered word, one that a running task wants.
    DatabaseManager::getInstance()->setTaskFit(
        [](const std::string& word) { return getInstance()->fit(word); });
    gameResults.clear();
    gameOverItems.clear();
    resultsAskedThisWord = false;
    coversSpreadThisFall = false;
    increaseLimitMultiplier = 1;
}

// Restarts the level with the same objects: nothing is released or composed again, and the
// callbacks installed by configLimit stay in place. Results, per-word flags and the price
// multiplier go back to their starting values.
void GamePlayManager::reset() {
    for (BaseTask* task : tasks)
        task->reset();
    for (BaseBarrier* barrier : barriers)
        barrier->reset();
    updateInfo();
    if (limit != nullptr) {
        limit->config();
        if (limitChangedCallback)
            limitChangedCallback(limit);
    }
    gameResults.clear();
    gameOverItems.clear();
    resultsAskedThisWord = false;
    coversSpreadThisFall = false;
    increaseLimitMultiplier = 1;
    // Hints asked for before the restart describe the old board, so their answers must count as
    // stale.
    ++hintGeneration;
}

std::string GamePlayManager::taskInfo() {
    std::string text;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0)
            text += taskInfoSeparator;
        text += tasks[i]->taskInfo();
    }
    return text;
}

void GamePlayManager::updateInfo() {
    for (BaseTask* task : tasks)
        task->updateInfo();
}

bool GamePlayManager::fit(const std::string& word) {
    for (BaseTask* task : tasks) {
        // A completed task no longer has a say, so a word that only it would want does not fit.
        if (!task->completed() && task->fit(word))
            return true;
    }
    return false;
}

// Handles one accepted word in a fixed order: tasks, barriers, unlocking, limit. The limit's
// update may add its result to gameResults through reachedCallback, so this has to run before
// getGameResult is asked about the word.
void GamePlayManager::entered(const std::string& word, const std::vector<LetterNode*>& letters) {
    resultsAskedThisWord = false;
    coversSpreadThisFall = false;
    for (BaseTask* task : tasks)
        task->entered(word, letters);
    for (BaseBarrier* barrier : barriers)
        barrier->update(letters);
    // These nodes stay locked until all tasks and barriers have dealt with the word, so hit
    // ignores them during the word that uncovered them; from the next word on they can be hit.
    for (GameNode* node : uncoveredNodes)
        node->lockState = 0;
    uncoveredNodes.clear();
    // Only a limit that counts words advances here; another kind of limit is left alone.
    if (dynamic_cast<WordCountLimit*>(limit) != nullptr)
        limit->update();
}

// Also true when the level has no tasks.
bool GamePlayManager::completed() {
    return std::all_of(tasks.begin(), tasks.end(), [](BaseTask* task) { return task->completed(); });
}

// Cells wanted by unfinished tasks come before those of barriers, in random order within each
// group, so that no single object is favoured each time. A cell named by several objects appears
// several times.
std::vector<GamePos> GamePlayManager::getHintGamePositions(const std::string& word) {
    std::vector<BaseTask*> unfinished;
    for (BaseTask* task : tasks) {
        if (!task->completed())
            unfinished.push_back(task);
    }
    std::shuffle(unfinished.begin(), unfinished.end(), engine::Random::engine());
    std::vector<BaseBarrier*> shuffledBarriers = barriers;
    std::shuffle(shuffledBarriers.begin(), shuffledBarriers.end(), engine::Random::engine());
    std::vector<GamePos> cells;
    for (BaseTask* task : unfinished) {
        for (GamePos cell : task->getHintGamePositions(word))
            cells.push_back(cell);
    }
    for (BaseBarrier* barrier : shuffledBarriers) {
        for (GamePos cell : barrier->getHintGamePositions(word))
            cells.push_back(cell);
    }
    return cells;
}

std::vector<GameNode*> GamePlayManager::addNodes() {
    std::vector<GameNode*> nodes;
    for (BaseTask* task : tasks) {
        // Not every task places nodes, so the protocol is looked up for tasks, while barriers are
        // asked directly.
        if (auto* owner = dynamic_cast<GameNodesProtocol*>(task)) {
            for (GameNode* node : owner->addNodes())
                nodes.push_back(node);
        }
    }
    for (BaseBarrier* barrier : barriers) {
        for (GameNode* node : barrier->addNodes())
            nodes.push_back(node);
    }
    return nodes;
}

void GamePlayManager::setupFinished() {
    for (BaseTask* task : tasks) {
        if (auto* owner = dynamic_cast<GameNodesProtocol*>(task))
            owner->setupFinished();
    }
    for (BaseBarrier* barrier : barriers)
        barrier->setupFinished();
}

void GamePlayManager::gameNodesAppearFinished() {
    for (BaseTask* task : tasks)
        task->gameNodesAppearFinished();
    for (BaseBarrier* barrier : barriers) {
        if (auto* listener = dynamic_cast<GameSceneProtocol*>(barrier))
            listener->gameNodesAppearFinished();
    }
}

void GamePlayManager::gameNodesFallingFinished() {
    // The listeners below may spread covers, so the count is taken before and after: going from 3
    // to 5 sets the flag that getGameResultAfterSpread relies on.
    const size_t spreadBefore = spreadCoverCount();
    for (BaseTask* task : tasks)
        task->gameNodesFallingFinished();
    for (BaseBarrier* barrier : barriers) {
        if (auto* listener = dynamic_cast<GameSceneProtocol*>(barrier))
            listener->gameNodesFallingFinished();
    }
    coversSpreadThisFall = spreadCoverCount() > spreadBefore;
}

size_t GamePlayManager::spreadCoverCount() const {
    size_t count = 0;
    for (CoverSpreadLogic* logic : getTaskBarrierItems<CoverSpreadLogic>())
        count += logic->addedCovers.size();
    return count;
}

// The alert waits for the slowest of the task info animation, the fall and whatever delay an
// object asks for.
float GamePlayManager::gameResultAlertDelay(float maxFallDuration) {
    float delay = std::max(TIME::TASK_INFO_PROGRESS_ANIMATION_DURATION, maxFallDuration);
    for (GameSceneProtocol* item : getTaskBarrierItems<GameSceneProtocol>())
        delay = std::max(delay, item->gameResultAlertDelay(maxFallDuration));
    return delay;
}

std::vector<GameResult> GamePlayManager::getGameResult() {
    // Asked again for the same word, the results already collected stand; nothing is counted twice.
    if (resultsAskedThisWord)
        return gameResults;
    resultsAskedThisWord = true;
    // gameResults may already hold the limit's result from entered, so success is appended after
    // it and both can be present.
    if (completed())
        gameResults.push_back(GameResult::success);
    // Too few usable letters end the game only if a cover is still about to spread. One spreading
    // logic is enough, and the break keeps the result from being added twice.
    if (gameScene != nullptr &&
        gameScene->usableLetters().size() <= static_cast<size_t>(COMMON::WORD_LENGTH_MIN)) {
        for (CoverSpreadLogic* logic : getTaskBarrierItems<CoverSpreadLogic>()) {
            if (logic->willSpread()) {
                gameResults.push_back(GameResult::allLettersCovered);
                break;
            }
        }
    }
    for (GameOverProtocol* item : getTaskBarrierItems<GameOverProtocol>()) {
        const std::vector<GameResult> results = item->getGameResult();
        if (results.empty())
            continue;
        gameResults.insert(gameResults.end(), results.begin(), results.end());
        // Remembered so that continueGame turns only to the objects that actually reported a
        // result.
        gameOverItems.push_back(item);
    }
    return gameResults;
}

// Covers the case where letters run out only through the spread after a fall. It needs
// gameNodesFallingFinished to have run for this word, and returns an empty list when there is
// nothing new to report.
std::vector<GameResult> GamePlayManager::getGameResultAfterSpread() {
    // A word that has already ended the level keeps its own results.
    if (!coversSpreadThisFall || gameScene == nullptr || !gameResults.empty() ||
        gameScene->usableLetters().size() > static_cast<size_t>(COMMON::WORD_LENGTH_MIN))
        return {};
    gameResults.push_back(GameResult::allLettersCovered);
    return gameResults;
}

// Undoes each cause that ended the level: the limit grows only if its own result was reported,
// letters are freed only if they ran out, and the reporting objects are told to go on.
void GamePlayManager::continueGame() {
    const auto holds = [this](GameResult result) {
        return std::find(gameResults.begin(), gameResults.end(), result) != gameResults.end();
    };
    if (limit != nullptr && holds(limit->gameResult))
        limit->increase();
    if (holds(GameResult::allLettersCovered))
        uncoverLettersToContinue();
    for (GameOverProtocol* item : gameOverItems)
        item->continueGame();
    gameOverItems.clear();
    // Emptied last, because the checks above search it. Clearing the flag as well lets
    // getGameResult evaluate the board afresh without a new word.
    gameResults.clear();
    resultsAskedThisWord = false;
}

void GamePlayManager::uncoverLettersToContinue() {
    const std::vector<CoverSpreadLogic*> logics = getTaskBarrierItems<CoverSpreadLogic>();
    if (!logics.empty())
        logics.front()->uncoverExtraLetters();
    if (gameScene == nullptr)
        return;
    // Those spread covers may lie on other objects or belong to another owner: letters under any cover
    // come free too, the spread ones first, until there are enough to spell with.
    std::vector<LetterNode*> covered;
    // Spread covers go first in the list. The board scan below can add the same letters again, but
    // uncoverDestroyed returns at once for a letter that is no longer locked.
    for (CoverSpreadLogic* logic : logics) {
        for (GameNode* cover : logic->addedCovers) {
            if (LetterNode* letter = coveredLetter(cover->getParent());
                letter != nullptr && !cover->destroyed())
                covered.push_back(letter);
        }
    }
    for (int row = 0; row < GAME::ROW_COUNT; ++row) {
        for (int column = 0; column < GAME::COL_COUNT; ++column) {
            if (LetterNode* letter = coveredLetter(gameScene->getNode(column, row)))
                covered.push_back(letter);
        }
    }
    const auto enough = static_cast<size_t>(2 * COMMON::WORD_LENGTH_MIN);
    for (LetterNode* letter : covered) {
        // Counted anew before each letter, so no more covers are removed than needed: with a
        // minimum word length of 3 it would stop at 6 usable letters.
        if (gameScene->usableLetters().size() >= enough)
            return;
        letter->uncoverDestroyed();
    }
}

void GamePlayManager::configLimit() {
    if (limit == nullptr)
        return;
    // A new limit has no callbacks while its config runs, so a change it reports there goes
    // unheard; the explicit call at the end announces the starting value instead.
    limit->config();
    limit->changedCallback = [this](BaseLimit* changed) {
        if (limitChangedCallback)
            limitChangedCallback(changed);
    };
    // The result is only stored here; getGameResult hands it out with the others.
    limit->reachedCallback = [this](BaseLimit* reached) { gameResults.push_back(reached->gameResult); };
    if (limitChangedCallback)
        limitChangedCallback(limit);
}

TextureName GamePlayManager::limitIconTextureName() {
    return limit != nullptr ? limit->iconTextureName() : TextureName::none;
}

std::string GamePlayManager::needLetter() {
    std::vector<BaseTask*> shuffled = tasks;
    // The first task found that can name a letter answers, so shuffling is what gives each of them
    // a turn.
    std::shuffle(shuffled.begin(), shuffled.end(), engine::Random::engine());
    for (BaseTask* task : shuffled) {
        if (auto* needing = dynamic_cast<TaskLetterNeeded*>(task))
            return needing->needLetter();
    }
    return "";
}

std::vector<TaskIconDescription> GamePlayManager::taskIconsDescriptions() {
    std::vector<TaskIconDescription> descriptions;
    for (BaseTask* task : tasks)
        descriptions.push_back({task->createTaskIcon(), task->taskInfo()});
    return descriptions;
}

std::vector<TaskInfoNode*> GamePlayManager::taskInfoNodes() {
    std::vector<TaskInfoNode*> nodes;
    for (BaseTask* task : tasks) {
        if (task->taskInfoNode != nullptr)
            nodes.push_back(task->taskInfoNode);
    }
    return nodes;
}

// The multiplier is 1 after config and reset, which makes the first continue cost the plain price.
int GamePlayManager::increaseLimitPrice() const {
    return RUBY_PRICE::CONTINUE * increaseLimitMultiplier;
}

LevelScores GamePlayManager::getScores() {
    LevelScores scores;
    for (BaseTask* task : tasks)
        scores.base += task->baseScores();
    scores.bonus = limit != nullptr ? limit->bonusScores() : 0;
    const float coins = PlayProgress::current()->setBonusValue(SetBonusType::COINS);
    if (coins > 0) {
        AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "coins", 0);
        // The coin bonus is a share of the base score added to the limit's bonus, with the
        // fraction cut off: 0.5 of 201 plus 30 gives 130.
        scores.bonus =
            static_cast<int>(coins * static_cast<float>(scores.base) + static_cast<float>(scores.bonus));
    }
    return scores;
}

std::vector<GamePos> GamePlayManager::getTipsPositionsForTaskType(TaskType type) {
    for (BaseTask* task : tasks) {
        if (task->getTaskType() == type)
            return task->tipsPositions();
    }
    return {};
}

// Answers for the first barrier of that kind, with the cells its active nodes occupy now; without
// such a barrier the list is empty.
std::vector<GamePos> GamePlayManager::getTipsPositionsForBarrierType(BarrierType type) {
    for (BaseBarrier* barrier : barriers) {
        if (barrier->getType() != type)
            continue;
        std::vector<GamePos> cells;
        for (GameNode* node : barrier->getActiveNodes())
            cells.push_back(node->gamePos);
        return cells;
    }
    return {};
}

void GamePlayManager::erase() {
    releaseLevel();
    // Without a scene the checks that count usable letters are skipped.
    gameScene = nullptr;
}

// Asks every unfinished task for words that can be spelled from the letters and reports one merged
// list through done. The answer may come during this call or later. With no unfinished task it
// reports an empty list at once.
void GamePlayManager::getWordHints(const std::vector<LetterNode*>& letters, WordHintsCallback done) {
    std::vector<BaseTask*> unfinished;
    for (BaseTask* task : tasks) {
        if (!task->completed())
            unfinished.push_back(task);
    }
    if (unfinished.empty()) {
        AnalyticsManager::logEvent(AnalyticsKey::impossibleError, "GamePlayManager::getWordHints",
                                   "backgroundTaskCounter == 0", 0);
        done({});
        return;
    }
    auto collection = std::make_shared<HintCollection>();
    collection->generation = hintGeneration;
    collection->letters = letters;
    collection->done = std::move(done);
    collectTaskHints(collection, unfinished);
}

void GamePlayManager::collectTaskHints(const std::shared_ptr<HintCollection>& collection,
                                       const std::vector<BaseTask*>& unfinished) {
    // Set to the full number before anyone is asked: a task that answers immediately would
    // otherwise bring the count to zero while others are still to come.
    collection->pending = static_cast<int>(unfinished.size());
    for (BaseTask* task : unfinished) {
        const int priority = taskTypeWordHintPriority(task->getTaskType());
        // Each callback shares ownership of the collection, which keeps it alive until the last
        // answer has arrived.
        task->getWordHints(collection->letters,
                           [this, collection, priority](const std::vector<std::string>& words) {
                               taskHintsAnswered(collection, words, priority);
                           });
    }
}

void GamePlayManager::taskHintsAnswered(const std::shared_ptr<HintCollection>& collection,
                                        const std::vector<std::string>& words, int priority) {
    if (answeredStale(*collection))
        return;
    // An empty answer still counts as an answer; it merely adds no list.
    --collection->pending;
    if (!words.empty()) {
        collection->lists.push_back(words);
        collection->priorities.push_back(priority);
    }
    if (collection->pending != 0)
        return;
    // Barriers are consulted only when no task had a word to offer.
    if (collection->lists.empty()) {
        collectBarrierHints(collection);
        return;
    }
    // The order matters because processHints starts from the first list and keeps it when the
    // others share nothing with it. Priorities 1 and 3 are swapped so that the list with 3 leads;
    // equal priorities leave the lead to chance.
    if (collection->lists.size() >= 2) {
        if (collection->priorities[1] > collection->priorities[0])
            std::swap(collection->lists[0], collection->lists[1]);
        else if (collection->priorities[1] == collection->priorities[0])
            std::shuffle(collection->lists.begin(), collection->lists.end(), engine::Random::engine());
    }
    processHints(*collection);
}

void GamePlayManager::collectBarrierHints(const std::shared_ptr<HintCollection>& collection) {
    if (barriers.empty()) {
        collection->done({});
        return;
    }
    collection->pending = static_cast<int>(barriers.size());
    // A barrier may answer at once, before the others are asked.
    const std::vector<BaseBarrier*> asked = barriers;
    for (BaseBarrier* barrier : asked) {
        barrier->getWordHints(collection->letters, [this, collection](const std::vector<std::string>& words) {
            if (answeredStale(*collection))
                return;
            if (!words.empty())
                collection->lists.push_back(words);
            if (--collection->pending != 0)
                return;
            // Barriers have no priority here, so chance decides whose words lead. If none of them
            // had any, processHints reports an empty list.
            std::shuffle(collection->lists.begin(), collection->lists.end(), engine::Random::engine());
            processHints(*collection);
        });
    }
}

bool GamePlayManager::answeredStale(HintCollection& collection) {
    if (collection.generation == hintGeneration)
        return false;
    // The words of tasks let go or started again since belong to no board any more, but the asker still
    // waits: it hears once that there are none.
    if (collection.done) {
        WordHintsCallback done = std::move(collection.done);
        // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly.
        // This happens before the call, so that further stale answers find nothing left to call.
        collection.done = nullptr;
        done({});
    }
    return true;
}

// Narrows the lists to words that serve several objects at once. A list that shares no word with
// the running set is passed over instead of emptying it: {a, b, c}, {b, d} and {e} give {b}. A
// single list keeps its order, while merged words come out sorted and without repeats.
void GamePlayManager::processHints(HintCollection& collection) {
    if (collection.lists.size() == 1) {
        collection.done(filterHintsIfNeeded(collection.lists.front()));
        return;
    }
    std::set<std::string> running;
    if (!collection.lists.empty())
        running.insert(collection.lists.front().begin(), collection.lists.front().end());
    for (size_t i = 1; i < collection.lists.size(); ++i) {
        const std::set<std::string> next(collection.lists[i].begin(), collection.lists[i].end());
        std::set<std::string> common;
        std::set_intersection(running.begin(), running.end(), next.begin(), next.end(),
                              std::inserter(common, common.begin()));
        if (!common.empty())
            running = std::move(common);
    }
    collection.lists.clear();
    collection.done(filterHintsIfNeeded(std::vector<std::string>(running.begin(), running.end())));
}

// Prefers long words, but only if every unfinished task allows filtering by length; one that does
// not gets all the words through unchanged.
std::vector<std::string> GamePlayManager::filterHintsIfNeeded(std::vector<std::string> words) const {
    for (BaseTask* task : tasks) {
        if (!task->completed() && !taskTypeCanFilterWordHintsByLength(task->getTaskType()))
            return words;
    }
    size_t longest = 0;
    for (const std::string& word : words)
        longest = std::max(longest, stringSplitOnSymbols(word).size());
    // At this length even words one shorter than the longest are no longer than the minimum, so
    // the filter would have nothing useful to drop.
    if (longest <= static_cast<size_t>(COMMON::WORD_LENGTH_MIN + 1))
        return words;
    // Keeps the longest words and those one symbol shorter: if the longest has 7 symbols, words of
    // 6 and 7 stay. Length is counted in the symbols stringSplitOnSymbols returns, not in bytes.
    vectorFilter(words, [longest](const std::string& word) {
        return stringSplitOnSymbols(word).size() >= longest - 1;
    });
    return words;
}
