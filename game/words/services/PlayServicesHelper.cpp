/*
 * Connects the game with cloud saves: it uploads records and, at start-up, picks the best one of
 * the account. getLatestGameData() keeps the answer callback, starts a time-out and signs in; once
 * connected, saved games arrive one by one in onLoadGameData(), where a null game ends the list.
 * The end of the list, an incomplete sign-in and the time-out all meet in answerPending(), which
 * clears the callback as it answers. A list that ends with nobody waiting is flagged for
 * takeLateGameData().
 */
#include "game/words/services/PlayServicesHelper.h"

#include "engine/platform/Clock.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/app/TimeUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/words/LanguageManager.h"

namespace {

engine::PlayGamesPlugin& plugin() {
    return engine::PlayGamesPlugin::instance();
}

}  // namespace

PlayServicesHelper::PlayServicesHelper() {
    // The service always runs in the restricted mode, whatever the ads consent.
    plugin().setGdprRestricted(true);
    plugin().init();
    plugin().setListener(this);
    loadDeviceName();
}

PlayServicesHelper::~PlayServicesHelper() {
    // The poller's lambda holds this, so it has to be removed before the object goes away.
    stopTimeout();
    plugin().setListener(nullptr);
}

void PlayServicesHelper::loadDeviceName() {
    auto* defaults = UserDefaultsManager::getInstance();
    deviceName_ = defaults->getStringValue(UserDefaultsItem::deviceName, "");
    // A name is generated only when none is stored, so uploads after a restart go to the same
    // saved game.
    if (deviceName_.empty()) {
        deviceName_ = generateDeviceName();
        defaults->setStringValue(UserDefaultsItem::deviceName, deviceName_);
    }
}

std::string PlayServicesHelper::generateDeviceName() {
    return StringsUtils::getPlatformName() + "_" + TimeUtils::currentTimeString();
}

void PlayServicesHelper::saveGameData(const engine::Bytes& bytes) {
    if (!plugin().isSignedIn())
        return;
    plugin().saveGameData(deviceName_, bytes.data(), bytes.size());
}

void PlayServicesHelper::getLatestGameData(GameDataAnswer answer) {
    pendingAnswer_ = std::move(answer);
    // Callback and time-out are in place before signing in, so even an immediate status report
    // finds the callback and can stop the poller.
    startTimeout();
    plugin().signIn(true);
}

void PlayServicesHelper::onConnectionStatusChanged(int status) {
    if (status == engine::PlayGamesPlugin::kStatusConnected) {
        const std::string name = plugin().getPlayerField(engine::PlayGamesPlugin::kDisplayNameField);
        if (!name.empty()) {
            const std::string key = "HOME_CHARACTER_HELLO_PHRASE";
            CharacterPhraseQueue::setPhrase(this, {key, formatText(LanguageManager::getString(key), {name})});
        }
        plugin().loadAllGameData();
    } else if (status == engine::PlayGamesPlugin::kStatusNotCompleted) {
        CharacterPhraseQueue::setPhrase(this, localizedPhrase("HOME_CHARACTER_CLOUD_SAVE_ANDROID"));
        answerPending();
    } else {
        // A state the service should not report: start-up must not wait on it.
        answerPending();
    }
}

void PlayServicesHelper::onLoadGameData(const engine::SavedGame* game, const std::string&) {
    if (game) {
        processGameData(*game);
    } else if (pendingAnswer_) {
        answerPending();
    } else {
        lateGameData_ = bestLevel_ > 0;
    }
}

// A saved game that is not a record is skipped: its defaults (level 1) must not replace real progress.
void PlayServicesHelper::processGameData(const engine::SavedGame& game) {
    GameData candidate;
    if (!candidate.loadFromData(game.data))
        return;
    const int level = candidate.getLevel();
    // The higher level wins and a tie goes to the newer save: of level 7 at time 100, level 7 at
    // time 200 and level 5 at time 900, the second is kept. bestLevel_ starts at 0, so a valid
    // record of level 1 can win too.
    if (level > bestLevel_ || (level == bestLevel_ && game.lastModifiedMilliseconds > bestTime_)) {
        bestGameData_ = candidate;
        bestLevel_ = level;
        bestTime_ = game.lastModifiedMilliseconds;
    }
}

void PlayServicesHelper::answerPending() {
    stopTimeout();
    if (!pendingAnswer_)
        return;
    // The member is cleared before the call, so the callback may start a new request without
    // having it wiped afterwards.
    GameDataAnswer answer = std::move(pendingAnswer_);
    pendingAnswer_ = nullptr;
    answer(bestLevel_ > 0, bestGameData_);
}

bool PlayServicesHelper::takeLateGameData(GameData& gameData) {
    if (!lateGameData_)
        return false;
    lateGameData_ = false;
    gameData = bestGameData_;
    return true;
}

void PlayServicesHelper::startTimeout() {
    stopTimeout();
    // A steady clock does not jump when the system time is changed. A wait begun at 5000 ms with
    // the 20-second limit is due at 25000 ms.
    timeoutAtMilliseconds_ =
        engine::Clock::instance().steadyMilliseconds() + static_cast<int64_t>(ANSWER_TIMEOUT_SECONDS * 1000);
    timeoutPoller_ = engine::MainThreadQueue::instance().addPoller([this] {
        if (engine::Clock::instance().steadyMilliseconds() >= timeoutAtMilliseconds_)
            answerPending();
    });
}

void PlayServicesHelper::stopTimeout() {
    if (timeoutPoller_ == 0)
        return;
    engine::MainThreadQueue::instance().removePoller(timeoutPoller_);
    timeoutPoller_ = 0;
}
