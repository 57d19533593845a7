/*
 * Opens the home screen's prompts: tips, the daily bonus, the request to rate the game and the
 * daily quest. The three IfNeeded methods return at once while a modal is shown and otherwise test
 * their own condition, whereas showDailyQuestAlert() tests nothing. Each alert is created first
 * and handed to showModally() with a callback that puts back what the prompt moved or stores that
 * it was answered.
 */
#include <string>
#include <vector>

#include "game/app/Constants.h"
#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/home/HomeTipManager.h"
#include "game/home/RateAlert.h"
#include "game/progress/DailyBonusAlert.h"
#include "game/progress/DailyBonusManager.h"
#include "game/progress/DailyQuestAlert.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

void HomeScene::showTipsIfNeeded() {
    if (isModalShown())
        return;
    // tipsToShow() records each tip it returns as shown, so the modal test has to come before it:
    // a tip fetched and then dropped would not be offered again.
    std::vector<TextTipData> tips = HomeTipManager::getInstance()->tipsToShow(*this);
    // Each offered word that has reached the lists is announced once, after the regular tips.
    const std::vector<std::string> words = CloudWordsManager::getInstance()->getOfferedAddedWords();
    if (!words.empty())
        tips.push_back(
            {LanguageManager::getString("HOME_ADDED_WORDS_BY_REQUEST") + stringsJoin(words, ", "), {}});
    showNextGamePlayTip(std::move(tips));
}

void HomeScene::showDailyBonusAlertIfNeeded() {
    if (isModalShown() || !DailyBonusManager::getInstance()->isDailyBonusAvailable())
        return;
    DailyBonusAlert* alert = DailyBonusAlert::create();
    if (!alert)
        return;
    // The ruby and coin panels move out only once the alert exists, and the callback below brings
    // both back.
    moveRubyNode(false);
    moveCoinsNode(false);
    showModally(alert, false, [this] {
        moveRubyNode(true);
        moveCoinsNode(true);
    });
}

void HomeScene::showRateAlertIfNeeded() {
    const int level = UserInfoManager::getInstance()->gameData()->getLevel();
    // Without a store page to open, the prompt would ask for nothing and still count as answered.
    if (isModalShown() || level < USER_DATA::RATE_LEVEL || linkAddresses().storePackage.empty() ||
        UserDefaultsManager::getInstance()->getIntValue(UserDefaultsItem::rateAppShownFlag, 0) != 0)
        return;
    RateAlert* alert = RateAlert::create();
    if (!alert)
        return;
    AnalyticsManager::logEvent(AnalyticsKey::rateApp, "showAskAlert", formatText("level_%d", {level}), 0);
    alert->rateCallback = [this](BaseAlert* shown) {
        rateApp(true);
        shown->close();
    };
    alert->feedbackCallback = [this](BaseAlert* shown) {
        sendFeedback();
        shown->close();
    };
    // However it closes, it never comes again.
    showModally(alert, false, [] {
        UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::rateAppShownFlag, 1);
    });
}

// There is no test for an open modal here, unlike in the methods above, so that is left to the
// caller.
void HomeScene::showDailyQuestAlert() {
    DailyQuestAlert* alert = DailyQuestAlert::create();
    if (!alert)
        return;
    AnalyticsManager::logEvent(AnalyticsKey::dailyQuest, "showAlert", "", 0);
    moveRubyNode(false);
    showModally(alert, false, [this] {
        moveRubyNode(true);
        refreshDailyQuestButton();
    });
}
