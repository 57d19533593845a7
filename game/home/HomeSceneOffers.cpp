#include <memory>

#include "engine/base/Ref.h"
#include "game/app/ActionAlert.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "game/progress/RubyAdAlert.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/AnalyticsManager.h"

void HomeScene::showAddLivesAlert() {
    if (LivesManager::getInstance()->getLivesCount() > 0)
        return;
    RubyAdAlert* offer = RubyAdAlert::create();
    if (!offer)
        return;
    moveRubyNode(false);
    offer->setType(RubyAdAlertType::addLives);
    // The video's answer may come after the offer has gone: it then only adds the life.
    offer->adCallback = [this](RubyAdAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::getLives, "livesForAd", "", 0);
        AnalyticsManager::logEvent(AnalyticsKey::watchAd, "livesForAd", "", 0);
        engine::RefPtr<HomeScene> scene(this);
        engine::RefPtr<RubyAdAlert> keep(shown);
        AdManager::getInstance()->watchRewardedVideo([scene, keep](bool rewarded) {
            if (rewarded)
                LivesManager::getInstance()->addLives(LIVES::COUNT_FOR_AD);
            scene->showDailyQuestProgress();
            if (!scene->isShownHere(keep.get()))
                return;
            if (rewarded)
                keep->close();
            else
                keep->refreshAdButton();
        });
    };
    offer->rubyCallback = [this](RubyAdAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::getLives, "livesForRuby", "", 0);
        // The offer stays open under the message.
        if (!MoneyManager::getInstance()->spend(MoneyType::ruby, RUBY_PRICE::FULL_LIVES)) {
            showNotEnoughMoneyAlert(MoneyType::ruby);
            return;
        }
        AnalyticsManager::logEvent(AnalyticsKey::rubySpend, "fullLives", "", 0);
        LivesManager::getInstance()->fillLives();
        UserInfoManager::getInstance()->saveGameData(true);
        shown->close();
    };
    showModally(offer, false, [this] {
        livesNode->refresh();
        moveRubyNode(true);
        refreshAdButton();
        showDailyQuestProgress();
    });
}

void HomeScene::showWatchGiftAdAlert() {
    // A spent gift waits for its levels, however its offer is reached.
    if (!AdManager::getInstance()->isGiftAdAvailable())
        return;
    ActionAlert* offer = ActionAlert::create();
    if (!offer)
        return;
    // A video that fails or is not ready leaves the gift on offer.
    auto videoFailed = std::make_shared<bool>(false);
    offer->moneyType = MoneyType::ruby;
    offer->setupTitleAndItems(LanguageManager::getString("HOME_WATCH_GIFT_AD_ALERT_TITLE"),
                              {ActionType::watchGiftAd}, nullptr);
    offer->actionCallback = [this, videoFailed](ActionAlert* shown, ActionType action) {
        if (action != ActionType::watchGiftAd) {
            shown->close();
            return;
        }
        // Sliding in, or a video already playing for it.
        if (shown->getInProgress())
            return;
        AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd, "watchAd", "", 0);
        AnalyticsManager::logEvent(AnalyticsKey::watchAd, "giftAd", "", 0);
        // Nothing closes the offer while its video plays.
        shown->setInProgress(true);
        engine::RefPtr<HomeScene> scene(this);
        engine::RefPtr<ActionAlert> keep(shown);
        AdManager::getInstance()->watchRewardedVideo([scene, keep, videoFailed](bool rewarded) {
            AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd,
                                       rewarded ? "watchAdSuccess" : "watchAdFail", "", 0);
            keep->setInProgress(false);
            *videoFailed = !rewarded;
            scene->showDailyQuestProgress();
            if (rewarded)
                scene->payGiftAd(keep);
            else if (scene->isShownHere(keep.get()))
                keep->close();
        });
    };
    offer->cancelCallback = [](BaseAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd, "alertClosed", "", 0);
        shown->close();
    };
    // Declined or paid, the gift is spent at this level.
    showModally(offer, true, [this, videoFailed] {
        rubyNode->refresh();
        if (*videoFailed)
            refreshAdButton();
        else
            spendGiftAd();
        showDailyQuestProgress();
    });
}

void HomeScene::spendGiftAd() {
    AdManager::getInstance()->giftAdWasOffered();
    if (!giftAdButton->isVisible() || !giftAdButton->isEnabled())
        return;
    AnalyticsManager::logEvent(AnalyticsKey::homeWatchGiftAd, "buttonDisappear", "", 0);
    giftAdButton->setVisibleAnimated(false);
}

// The rubies are added and stored at once, and the gift is spent with them, so nothing is lost or paid twice
// when the offer has gone or goes while they fly; the flight to the offer's panel only shows them.
void HomeScene::payGiftAd(const engine::RefPtr<ActionAlert>& offer) {
    MoneyManager::getInstance()->add(MoneyType::ruby, RUBY_COUNT::FOR_GIFT_AD);
    UserInfoManager::getInstance()->saveGameData(true);
    spendGiftAd();
    if (!isShownHere(offer.get())) {
        rubyNode->refresh();
        return;
    }
    offer->showRubyFlyAnimation(ActionType::watchGiftAd, RUBY_COUNT::FOR_GIFT_AD, [offer] {
        if (!offer->isRunning())
            return;
        offer->refreshMoney();
        offer->close();
    });
}
