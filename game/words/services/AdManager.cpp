/*
 * Plays rewarded videos from two networks, one at a time, and answers the caller once per video. A
 * request goes to the first helper in the list with a video ready; the waiting callback and a
 * running number then mark that video as playing. Its end comes either from the helper or from a
 * main-thread poller that enforces the deadline, and both lead to videoEnded, which lets only the
 * first through. Meanwhile the poller keeps the cover and its countdown current, and the music
 * stays paused.
 */
#include "game/words/services/AdManager.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/platform/Clock.h"
#include "engine/plugins/AdMobPlugin.h"
#include "engine/plugins/UnityAdsPlugin.h"
#include "engine/scene/Scene.h"
#include "game/app/Constants.h"
#include "game/app/SoundManager.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/words/services/AdMobHelper.h"
#include "game/words/services/AnalyticsManager.h"
#include "game/words/services/GDPRManager.h"
#include "game/words/services/UnityAdsHelper.h"

namespace {

// Never destroyed at exit: the main-thread queue and the running scene it reaches may already be gone.
AdManager*& instanceSlot() {
    static AdManager* instance = nullptr;
    return instance;
}

}  // namespace

AdManager* AdManager::getInstance() {
    AdManager*& instance = instanceSlot();
    if (!instance)
        instance = new AdManager(engine::AdMobPlugin::instance(), engine::UnityAdsPlugin::instance());
    return instance;
}

void AdManager::resetInstance() {
    delete instanceSlot();
    instanceSlot() = nullptr;
}

AdManager::AdManager(engine::AdMobPlugin& adMob, engine::UnityAdsPlugin& unityAds)
    : networks_{&adMob, &unityAds}, self_(std::make_shared<AdManager*>(this)) {
    const bool personalized = GDPRManager::getInstance()->isPersonalized();
    helpers_.push_back(std::make_unique<UnityAdsHelper>(unityAds, personalized));
    helpers_.push_back(std::make_unique<AdMobHelper>(adMob, personalized));
    // The list order is the preference, because watchRewardedVideo takes the first helper that is
    // ready.
    if (personalized)
        std::swap(helpers_[0], helpers_[1]);
    for (auto& helper : helpers_)
        helper->setAdReceivedCallback([this] { adReceived(); });
}

// A caller still waiting gets no answer. Nulling the shared pointer matters when an answer holds
// its lock while the manager is deleted: the lock succeeds, but the null shows that the manager is
// gone.
AdManager::~AdManager() {
    stopTimeout();
    removeCover();
    *self_ = nullptr;
}

bool AdManager::isAvailableRewarded() {
    return std::any_of(helpers_.begin(), helpers_.end(),
                       [](const auto& helper) { return helper->isAvailableRewarded(); });
}

void AdManager::watchRewardedVideo(RewardCallback callback) {
    auto helper = std::find_if(helpers_.begin(), helpers_.end(),
                               [](const auto& candidate) { return candidate->isAvailableRewarded(); });
    if (helper == helpers_.end() || pendingCallback_) {
        callback(false);
        return;
    }
    // The stored callback doubles as the sign that a video is playing, so it must not be empty.
    pendingCallback_ = std::move(callback);
    const int video = ++videoNumber_;
    pauseMusic();
    const int64_t deadline = engine::Clock::instance().steadyMilliseconds() +
                             static_cast<int64_t>(VIDEO_END_TIMEOUT_SECONDS * 1000);
    std::weak_ptr<AdManager*> self = self_;
    // The poller is registered before the helper is asked, so an answer from inside that call
    // finds it and removes it.
    timeoutPoller_ = engine::MainThreadQueue::instance().addPoller([self, video, deadline] {
        auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->isPending(video))
            return;
        if (engine::Clock::instance().steadyMilliseconds() < deadline) {
            (*alive)->updateCover();
            return;
        }
        AnalyticsManager::logEvent(AnalyticsKey::error, "rewardedVideoTimeout", "", 0);
        (*alive)->videoEnded(video, false);
    });
    (*helper)->watchRewardedVideo([self, video](bool rewarded) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->videoEnded(video, rewarded);
    });
    // The helper may have answered already; a cover raised then would have no end to take it down.
    if (isPending(video))
        updateCover();
}

// The number tells a late end from the current one: if video 1 timed out and video 2 is playing,
// an end for 1 fails against 2.
bool AdManager::isPending(int video) const {
    return video == videoNumber_ && pendingCallback_;
}

void AdManager::videoEnded(int video, bool rewarded) {
    if (!isPending(video))
        return;
    stopTimeout();
    removeCover();
    RewardCallback callback = std::move(pendingCallback_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    pendingCallback_ = nullptr;
    resumeMusic();
    if (rewarded)
        DailyQuestManager::getInstance()->updateQuest(DailyQuestType::watchAd);
    // Called last, with the state already cleared, so the callback can start the next video at
    // once.
    callback(rewarded);
}

void AdManager::updateCover() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    if (!cover_)
        cover_ = VideoCoverNode::create();
    // The running scene can change during a video; the cover then moves to the new one, kept alive
    // by cover_ in between.
    if (cover_->getParent() != scene) {
        cover_->removeFromParent(false);
        scene->addChild(cover_.get(), VideoCoverNode::kZOrder);
    }
    // The largest remaining time wins, so 12 and 0 show 12 without asking which network is
    // playing.
    double secondsLeft = 0;
    for (const engine::SimulatedVideoNetwork* network : networks_)
        secondsLeft = std::max(secondsLeft, network->videoSecondsLeft());
    cover_->setSecondsLeft(secondsLeft);
}

void AdManager::removeCover() {
    if (!cover_)
        return;
    cover_->removeFromParent(true);
    cover_ = nullptr;
}

void AdManager::stopTimeout() {
    // 0 means no poller is registered.
    if (timeoutPoller_ == 0)
        return;
    engine::MainThreadQueue::instance().removePoller(timeoutPoller_);
    timeoutPoller_ = 0;
}

void AdManager::pauseMusic() {
    SoundManager* sound = SoundManager::getInstance();
    savedMusicOn_ = sound->getMusicOn();
    if (savedMusicOn_)
        sound->stopMusic(true);
}

void AdManager::resumeMusic() {
    SoundManager* sound = SoundManager::getInstance();
    // Music restarts only if it was on before the video and is still on now, so switching it off
    // meanwhile is respected.
    if (savedMusicOn_ && sound->getMusicOn())
        sound->playMusic(sound->getCurrentMusic());
}

void AdManager::addListener(AdManagerListener* listener) {
    // Listeners are not owned and must be removed before they are destroyed. One added twice is
    // told twice, and each removal takes out one entry.
    listeners_.push_back(listener);
}

void AdManager::removeListener(AdManagerListener* listener) {
    auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found != listeners_.end())
        listeners_.erase(found);
}

void AdManager::adReceived() {
    // A listener may remove itself (or another) while it is told.
    const std::vector<AdManagerListener*> told = listeners_;
    // A listener added during the round waits for the next one.
    for (AdManagerListener* listener : told) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->adReceived();
    }
}

void AdManager::giftAdWasOffered() {
    UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::giftAdLevel,
                                                    UserInfoManager::getInstance()->gameData()->getLevel());
}

bool AdManager::isGiftAdAvailable() {
    // With no offer stored the count starts at level 0; after an offer at level 7, the next is due
    // at 7 plus the interval.
    int offeredAt = UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::giftAdLevel, 0);
    return UserInfoManager::getInstance()->gameData()->getLevel() - offeredAt >= GIFT_AD::LEVEL_INTERVAL;
}
