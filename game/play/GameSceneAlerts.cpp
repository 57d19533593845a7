/*
 * Builds the level's pop-ups and turns the player's choice in each into the next step: playing on,
 * restarting, going to the next level or leaving. The modal ones are created, filled and handed to
 * showModally, whose last argument carries on once the alert is closed. Button callbacks therefore
 * only record the choice in menuAction or continueGranted and close the alert, and the closing
 * callback reads it. The word error panel works differently: it is one reused child of the scene,
 * moved by its own actions and guarded by wordErrorShown.
 */
#include <string>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/TransformActions.h"
#include "game/app/ActionAlert.h"
#include "game/app/ActionType.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/LabelUtils.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeTag.h"
#include "game/app/SoundManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelRewards.h"
#include "game/play/TaskAlert.h"
#include "game/play/WordErrorAlert.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LevelCompletedAlert.h"
#include "game/progress/LivesManager.h"
#include "game/progress/LivesNode.h"
#include "game/progress/RubyAdAlert.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AdManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

// Reads the save record on each call, so texts and log events follow the level as it advances.
int currentLevel() {
    return UserInfoManager::getInstance()->gameData()->getLevel();
}

}  // namespace

void GameScene::showTaskAlert(bool thenTips) {
    TaskAlert* alert = TaskAlert::create();
    if (alert == nullptr)
        return;
    alert->setTag(nodeTagValue(NodeTag::taskAlert));
    alert->setTaskDescriptions(GamePlayManager::getInstance()->taskIconsDescriptions());
    // The tips wait until the task alert is gone, plus 0.1 s.
    showModally(alert, false, [this, thenTips] {
        if (thenTips)
            nodeCallBlock(this, 0.1f, [this] { showGamePlayTipsIfNeeded(); });
    });
}

void GameScene::showGamePlayTipsIfNeeded() {
    showNextGamePlayTip(GamePlayTipsManager::getInstance()->gameNodeTipsForLevel(currentLevel()));
}

void GameScene::showNextGamePlayTip(std::vector<TextTipData> tips) {
    // An empty list goes on to the word task tip instead of the base scene, so a level without
    // node tips can still show that one.
    if (tips.empty()) {
        showWordTaskTipIfNeeded();
        return;
    }
    BaseScene::showNextGamePlayTip(std::move(tips));
}

void GameScene::showWordError(WordErrorState state) {
    // A refusal that comes while the panel is up is ignored, so the shown state and refusedWord
    // keep belonging to the same word.
    if (wordErrorShown)
        return;
    const engine::Size size = getContentSize();
    // The panel is made on the first error and then kept as a child, so its callbacks are set just
    // once.
    if (wordErrorAlert == nullptr) {
        wordErrorAlert = WordErrorAlert::create();
        if (wordErrorAlert == nullptr)
            return;
        wordErrorAlert->closeCallback = [this] {
            // Closing by hand drops the running sequence first; otherwise its own delayed
            // hideWordError would still come and start a second slide-out.
            wordErrorAlert->stopAllActions();
            hideWordError();
        };
        wordErrorAlert->addWordCallback = [this] {
            CloudWordsManager::getInstance()->offerWord(refusedWord);
        };
        addChild(wordErrorAlert, 20000);
    }
    wordErrorAlert->setState(state);
    // A copy is kept because the typed word can change while the panel is up, and the add button
    // must offer the refused one.
    refusedWord = getCurrentWord();
    // The start lies half a screen width left of the scene: with a width of 320 the panel goes
    // from x = -160 to 160, and hideWordError later takes it on to 480.
    wordErrorAlert->setPosition({-size.width / 2, size.height / 2});
    wordErrorShown = true;
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    // The slide takes 65 % of ERROR_MOVE_TIME and the shake the other 35 %, so the entrance lasts
    // exactly that time. After ERROR_SHOW_TIME more the panel hides itself, unless it was closed
    // before.
    wordErrorAlert->runAction(engine::Sequence::create(
        engine::EaseCubicBezier::create(engine::MoveTo::create(TIME::ERROR_MOVE_TIME * 0.65f, centre), 0, 0,
                                        0, 1),
        actionCreateShake(centre, 3, 4, TIME::ERROR_MOVE_TIME * 0.35f, false),
        engine::CallBack::create([this] { wordErrorAlert->shown(); }),
        engine::Delay::create(TIME::ERROR_SHOW_TIME), engine::CallBack::create([this] { hideWordError(); })));
    SoundManager::getInstance()->playSound(SoundType::alertMove);
}

void GameScene::hideWordError() {
    const engine::Size size = getContentSize();
    // If getWordSentDelay reports true, the panel stays for another ERROR_SHOW_TIME before it
    // leaves. The value is read once, when hiding is asked for.
    const float wait = wordErrorAlert->getWordSentDelay() ? TIME::ERROR_SHOW_TIME : 0;
    wordErrorAlert->runAction(engine::Sequence::create(
        engine::Delay::create(wait), engine::CallBack::create([this] { wordErrorAlert->setHiding(); }),
        engine::EaseCubicBezier::create(
            engine::MoveTo::create(TIME::ERROR_MOVE_TIME, {1.5f * size.width, size.height / 2}), 0, 0, 0, 1),
        engine::CallBack::create([this] { wordErrorShown = false; })));
    SoundManager::getInstance()->playSound(SoundType::alertMove);
}

// Offers three ways to continue a lost level: an ad, rubies or the set bonus. Each sets
// continueGranted and closes the alert; closing without a grant leads to the lost life.
void GameScene::showFailedAlert(const std::vector<GameResult>& results) {
    std::vector<std::string> reasons;
    for (GameResult result : results)
        reasons.push_back(gameResultDescription(result));
    RubyAdAlert* alert = RubyAdAlert::create();
    if (alert == nullptr)
        return;
    alert->setTag(nodeTagValue(NodeTag::failedLevelAlert));
    alert->setType(RubyAdAlertType::levelFailed);
    alert->setInfoText(joinGameResultDescriptions(reasons));

    alert->adCallback = [this](RubyAdAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::level, "continue", "continueForAd", 0);
        AnalyticsManager::logEvent(AnalyticsKey::watchAd, "continueForAd", "", 0);
        // The video answers later, so this reference keeps the alert alive until then.
        engine::RefPtr<RubyAdAlert> keep(shown);
        AdManager::getInstance()->watchRewardedVideo([this, keep](bool rewarded) {
            // Without a reward nothing is granted and the alert stays open, which leaves the other
            // offers usable.
            if (!rewarded) {
                keep->refreshAdButton();
                return;
            }
            adContinueUsed = true;
            continueGranted = true;
            keep->close();
        });
    };
    alert->rubyCallback = [this](RubyAdAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::level, "continue", "continueForRuby", 0);
        GamePlayManager* play = GamePlayManager::getInstance();
        // The offer stays open under the message.
        if (!MoneyManager::getInstance()->spend(MoneyType::ruby, play->increaseLimitPrice())) {
            showNotEnoughMoneyAlert(MoneyType::ruby);
            return;
        }
        AnalyticsManager::logEvent(AnalyticsKey::rubySpend, "continue", "", 0);
        // Raised only after the rubies are taken; the ad and the set bonus leave the multiplier as
        // it is.
        play->increaseLimitMultiplier += 1;
        continueGranted = true;
        shown->close();
    };
    alert->setBonusCallback = [this](RubyAdAlert* shown) {
        AnalyticsManager::logEvent(AnalyticsKey::level, "continue", "continueForSetBonus", 0);
        AnalyticsManager::logEvent(AnalyticsKey::equipmentSet, "use", "continueLevel", 0);
        EquipmentManager::getInstance()->continueLevelSaveTime();
        continueGranted = true;
        shown->close();
    };
    showModally(alert, false, [this] {
        if (continueGranted) {
            // Cleared before the game goes on, so that the next failed alert can't inherit this
            // grant.
            continueGranted = false;
            continueGame();
            return;
        }
        showLoseLifeAlert(false);
    });
    nodeCallBlock(this, TIME::ALERT_APPEAR_DURATION * 1.5f,
                  [] { SoundManager::getInstance()->playSound(SoundType::alertLoseAppeared); });
}

void GameScene::showGameMenu() {
    SoundManager* sound = SoundManager::getInstance();
    ActionAlert* menu = ActionAlert::create();
    if (menu == nullptr)
        return;
    menu->setupTitleAndItems(
        LanguageManager::getString("GAME_MENU_TITLE"),
        {sound->getSoundOn() ? ActionType::soundOn : ActionType::soundOff,
         sound->getMusicOn() ? ActionType::musicOn : ActionType::musicOff, ActionType::cancelLevel},
        nullptr);
    // Cleared so that a choice left by an earlier menu isn't taken for one made in this menu.
    menuAction = 0;
    menu->actionCallback = [this](ActionAlert* shown, ActionType action) {
        menuAction = static_cast<int>(action);
        // When switchSoundSetting handles the action the menu stays open, so sound and music can
        // both be switched in one visit. Other actions close it.
        if (!shown->switchSoundSetting(action))
            shown->close();
    };
    showModally(menu, true, [this] {
        // Closing the menu in any way but through the cancel action simply returns to the level.
        if (menuAction != static_cast<int>(ActionType::cancelLevel))
            return;
        UserInfoManager::getInstance()->saveGameData(false);
        const auto cancel = [] {
            AnalyticsManager::logEvent(AnalyticsKey::level, "cancel", std::to_string(currentLevel()), 0);
        };
        // While no life has been taken, leaving costs nothing, so there is neither a question nor
        // a lose-life alert.
        if (!lifeTaken) {
            cancel();
            popAnimated();
            return;
        }
        // The cancel event is logged only once the player confirms; a refusal leaves the level
        // running.
        showConfirmAlert(LanguageManager::getString("GAME_CONFIRM_CANCEL_LEVEL_ALERT_TEXT"), true,
                         [this, cancel] {
                             cancel();
                             showLoseLifeAlert(true);
                         });
    });
}

// Ends an attempt that cost a life. byCancel changes only the text; the choices are the same after
// a failure and after a cancel.
void GameScene::showLoseLifeAlert(bool byCancel) {
    ActionAlert* alert = ActionAlert::create();
    if (alert == nullptr)
        return;
    alert->backgroundColor = AlertBackgroundColor::loseLife;
    engine::Label* text = labelCreateShadowed(
        LanguageManager::getString(byCancel ? "GAME_LOSE_LIFE_BY_CANCEL_TEXT" : "GAME_LOSE_LIFE_TEXT"), 16);
    text->setWidth(SIZE::ALERT_WIDTH - 20);
    alert->setupTitleAndItems(LanguageManager::getString("LEVEL") + " " + std::to_string(currentLevel()),
                              {ActionType::restartLevel, ActionType::goBackHome}, text);
    if (LivesNode* lives = LivesNode::create()) {
        lives->loseState = true;
        lives->setAnchorPoint({0.5f, 0.5f});
        alert->setCornerNode(lives, AlertCornerType::topLeft);
    }
    alert->hideCancelButton();
    menuAction = 0;
    alert->actionCallback = [this](ActionAlert* shown, ActionType action) {
        menuAction = static_cast<int>(action);
        shown->close();
    };
    showModally(alert, false, [this] {
        // A restart also needs canPlay. If it refuses, the scene is left just as with the way
        // home.
        if (menuAction == static_cast<int>(ActionType::restartLevel) &&
            LivesManager::getInstance()->canPlay())
            restart(false);
        else
            popAnimated();
    });
}

void GameScene::showSuccessAlert() {
    LevelCompletedAlert* alert = LevelCompletedAlert::create();
    if (alert == nullptr)
        return;
    alert->setTag(nodeTagValue(NodeTag::levelCompletedAlert));
    alert->levelScores = levelScores;
    alert->rubyCount = rubyReward;
    alert->firstTry = firstTry ? 1.0f : 0.0f;
    // The next level starts only when the alert is closed, so the scores and the reward are copied
    // into the alert before it is shown.
    showModally(alert, false, [this] { restart(true); });
    // Stands outside the closing callback, so it doesn't wait for the player to dismiss the alert.
    setLevelFirstTimeInfo(false);
}
