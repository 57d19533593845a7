/*
 * Holds two sets of counts, the owned hints copied from the save record and the bonus hints that
 * live only in memory, and runs word searches in the background. refreshGameData() loads the owned
 * counts, resetBonusHints() sets up a level's bonuses, and useHint() spends from both. A search
 * works on its own copies of the input and posts its answer to the main thread, where
 * runningSearches is counted down. The maps and that counter have no lock, so they must stay on
 * the main thread.
 */
#include "game/play/HintManager.h"

#include <cmath>

#include "engine/core/MainThreadQueue.h"
#include "game/app/UserInfoManager.h"
#include "game/play/PlayProgress.h"
#include "game/progress/SetBonus.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Returns the pointer by reference, so that getInstance() and resetInstance() change the same one.
HintManager*& instancePointer() {
    static HintManager* instance = nullptr;
    return instance;
}

}  // namespace

HintManager* HintManager::getInstance() {
    HintManager*& instance = instancePointer();
    if (instance == nullptr) {
        instance = new HintManager();
        UserInfoManager::getInstance()->setGameDataListener(GameDataListener::hint, instance);
        // A manager first asked for after the start-up restore must not count from 0 and write that back.
        instance->refreshGameData();
    }
    return instance;
}

void HintManager::resetInstance() {
    HintManager*& instance = instancePointer();
    if (instance == nullptr)
        return;
    // Unregisters before the delete, so the save record's holder is not left with a pointer to a
    // dead manager.
    UserInfoManager::getInstance()->setGameDataListener(GameDataListener::hint, nullptr);
    delete instance;
    instance = nullptr;
}

HintManager::~HintManager() {
    // Dropping self first makes the workers' weak pointers expire, so answers still in the queue
    // do nothing. The joins are required: destroying a thread that is still joinable ends the
    // program.
    self.reset();
    for (std::thread& thread : searchThreads) {
        if (thread.joinable())
            thread.join();
    }
}

void HintManager::refreshGameData() {
    GameData* record = UserInfoManager::getInstance()->gameData();
    for (HintType type : hintTypeAvailableHints())
        hintCounts[type] = record->getInt(hintTypeGetGameDataType(type));
}

int HintManager::count(HintType type) const {
    const auto found = hintCounts.find(type);
    // Looks up without adding an entry; a type not seen yet counts as 0.
    return found == hintCounts.end() ? 0 : found->second;
}

int HintManager::bonusCount(HintType type) const {
    const auto found = bonusHintCounts.find(type);
    return found == bonusHintCounts.end() ? 0 : found->second;
}

void HintManager::addHints(HintType type, int n) {
    const GameDataType item = hintTypeGetGameDataType(type);
    // Types without a save item leave here, before the map gains an entry for them.
    if (item == GameDataType::none)
        return;
    // There is no floor at 0, so a caller that takes hints away checks the count first, as
    // useHint() does.
    hintCounts[type] = count(type) + n;
    UserInfoManager::getInstance()->gameData()->setInt(item, hintCounts[type]);
}

bool HintManager::useHint(HintType type) {
    AnalyticsManager::logEvent(AnalyticsKey::hint, "use", hintTypeNameDebug(type), 0);
    // With 1 bonus hint and 2 owned, the first use takes the bonus, the next two take the owned
    // ones, and the fourth returns false without telling PlayProgress.
    if (bonusCount(type) >= 1)
        spendBonusHint(type);
    else if (count(type) >= 1)
        addHints(type, -1);
    else
        return false;
    PlayProgress::current()->hintUsed();
    return true;
}

void HintManager::spendBonusHint(HintType type) {
    // Expects at least one bonus hint, which useHint() has checked. The save record is not
    // touched.
    bonusHintCounts[type] = bonusCount(type) - 1;
    AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "bonusHint::" + hintTypeNameDebug(type), 0);
}

void HintManager::resetBonusHints() {
    // Clears every kind first, so nothing carries over from an earlier level or from a set no
    // longer worn.
    for (HintType type : hintTypeAvailableHints())
        bonusHintCounts[type] = 0;
    const EquipmentSet set = PlayProgress::current()->equippedSet();
    if (set == EquipmentSet::none)
        return;
    for (const SetBonus& bonus : equipmentSetBonuses(set)) {
        const HintType type = setBonusTypeGetHintType(bonus.type);
        // Rounds up, so a value of 0.5 still gives one hint. If two bonuses name the same hint,
        // the later one replaces the earlier.
        if (type != HintType::none)
            bonusHintCounts[type] = static_cast<int>(std::ceil(bonus.value));
    }
}

void HintManager::wordsHint(WordHintType type, int n, const std::vector<std::string>& letters,
                            const std::vector<std::string>& boardLetters, WordsCallback done) {
    // At zero, every worker has already posted its answer, so these joins hardly wait. While a
    // search is pending, finished threads are simply kept for a later call.
    if (runningSearches == 0) {
        for (std::thread& thread : searchThreads) {
            if (thread.joinable())
                thread.join();
        }
        searchThreads.clear();
    }
    ++runningSearches;
    // The block on the main thread gets a weak pointer instead of this, so it can tell whether the
    // manager still exists.
    std::weak_ptr<HintManager*> manager = self;
    // The lists are captured by value because the thread outlives this call; mutable lets done be
    // moved on into the posted block.
    searchThreads.emplace_back([type, n, letters, boardLetters, done = std::move(done), manager]() mutable {
        std::vector<std::string> words = wordHints(type, n, letters, boardLetters);
        engine::MainThreadQueue::instance().post([done = std::move(done), words = std::move(words), manager] {
            if (manager.expired())
                return;
            done(words);
            // The answer may have dropped the manager.
            if (const std::shared_ptr<HintManager*> alive = manager.lock())
                --(*alive)->runningSearches;
        });
    });
}
