/*
 * Carries a hint from the button press to its effect, and sells hints for rubies. Word hints and
 * the word task tip ask for words through a callback, pick one at random and type it with
 * inputHint. Input is held off meanwhile: each setEnabled(false) needs one matching
 * setEnabled(true), which comes from the end of the typing or from the branch that types nothing.
 * The search callbacks test aliveToken before they touch the scene.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "game/app/ActionAlert.h"
#include "game/app/AnimationUtils.h"
#include "game/app/MoneyManager.h"
#include "game/app/NodeTag.h"
#include "game/app/SoundManager.h"
#include "game/app/TextAlert.h"
#include "game/app/TipNodes.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GamePlayTipsManager.h"
#include "game/play/GameScene.h"
#include "game/play/GameTipType.h"
#include "game/play/HintButton.h"
#include "game/play/HintManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/BaseTask.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {

int currentLevel() {
    return UserInfoManager::getInstance()->gameData()->getLevel();
}

}  // namespace

void GameScene::hintPressed(HintButton* button) {
    // Set before any check, so a press counts as input even when no hint is spent.
    recentInput = true;
    const HintType type = button->getHintType();
    const int level = currentLevel();
    const GameTipType tip = hintTypeGetGameTipType(type);
    // On levels below the word hint's tip level, a press may show the explanation instead, and no
    // hint is used. If that level were 5, presses on levels 1 to 4 would be checked and those on
    // level 5 would not.
    if (level < gameTipTypeLevel(GameTipType::wordHint) &&
        GamePlayTipsManager::getInstance()->canShowGameTipEarlier(tip, level)) {
        showNextGamePlayTip({GamePlayTipsManager::getInstance()->gameTipTypeGetData(tip)});
        return;
    }
    HintManager* hints = HintManager::getInstance();
    // Own and bonus hints count together: 0 own and 1 bonus is enough, while 0 and 0 opens the
    // purchase menu.
    if (hints->count(type) + hints->bonusCount(type) < 1) {
        showBuyHintsAlert();
        return;
    }
    switch (type) {
        case HintType::refreshLetters: {
            // The answer comes after this method has returned, so the reference keeps the button
            // alive for refresh.
            engine::RefPtr<HintButton> keep(button);
            showConfirmAlert(LanguageManager::getString("GAME_HINT_REFRESH_USE_CONFIRM_TEXT"), false,
                             [this, keep] {
                                 // The hint is spent only after the confirmation, and the letters
                                 // change only if it really could be spent.
                                 if (!HintManager::getInstance()->useHint(HintType::refreshLetters))
                                     return;
                                 SoundManager::getInstance()->playSound(SoundType::useRefreshLettersHint);
                                 refreshOnlyLetters();
                                 keep->refresh();
                             });
            break;
        }
        case HintType::word:
            SoundManager::getInstance()->playSound(SoundType::useHint);
            // Nothing is spent yet; showWordHintIfPossible takes the hint once a word has been
            // found.
            showWordHintIfPossible(button);
            break;
        case HintType::anyLetter:
            // The room is tested first, so a full word never costs a hint.
            if (word.hasRoom() && hints->useHint(HintType::anyLetter)) {
                word.addJoker();
                wordLabel->setString(word.word());
                button->refresh();
            }
            break;
        default:
            break;
    }
}

void GameScene::showWordHintIfPossible(HintButton* button) {
    // Blocks input while the search runs, so the letters handed to it aren't changed by the player
    // before the answer.
    setEnabled(false);
    startWordHintAnimation();
    engine::RefPtr<HintButton> keep(button);
    std::weak_ptr<GameScene*> alive = aliveToken;
    GamePlayManager::getInstance()->getWordHints(
        usableLetters(), [this, keep, alive](const std::vector<std::string>& words) {
            // Comes before any use of this: the token expires with the scene, and a late answer is
            // then dropped.
            if (alive.expired())
                return;
            // No word means no hint is spent. The failed alert also enables the scene again.
            if (words.empty()) {
                stopWordHintAnimation();
                showWordHintFailedAlert();
                return;
            }
            // The last index is the size minus 1, so 5 words give 0 to 4; the empty list has to be
            // ruled out before this.
            const std::string& picked =
                words[static_cast<size_t>(engine::Random::uniformInt(0, static_cast<int>(words.size()) - 1))];
            if (!HintManager::getInstance()->useHint(HintType::word)) {
                // Nothing is typed, so nothing would end the search's disable request.
                stopWordHintAnimation();
                setEnabled(true);
                return;
            }
            // There is no setEnabled(true) on this path, because the typing enables the scene
            // after its last tile.
            inputHint(picked, true);
            keep->refresh();
        });
}

// Gives the point a bought hint flies to, converted from the hints node's space. A type without a
// button gives the world origin.
engine::Vec2 GameScene::getHintNodeWorldPos(HintType type) const {
    for (HintButton* button : hintButtons) {
        if (button->getHintType() == type)
            return hintsNode->convertToWorldSpace(button->getPosition());
    }
    return {0, 0};
}

void GameScene::refreshHintButton(HintType type) {
    for (HintButton* button : hintButtons) {
        if (button->getHintType() == type) {
            button->refresh();
            return;
        }
    }
}

void GameScene::refreshHintButtons() {
    // The bonus hints are reset first, so the buttons refresh with the new counts.
    HintManager::getInstance()->resetBonusHints();
    for (HintButton* button : hintButtons)
        button->refresh();
}

void GameScene::showBuyHintsAlert() {
    AnalyticsManager::logEvent(AnalyticsKey::hint, "buyHintsAlert", "", 0);
    ActionAlert* alert = ActionAlert::create();
    if (alert == nullptr)
        return;
    alert->moneyType = MoneyType::ruby;
    alert->setupTitleAndItems(LanguageManager::getString("GAME_GET_HINTS_ALERT_TITLE"),
                              {ActionType::anyLetterHintForRuby, ActionType::wordHintForRuby,
                               ActionType::refreshLettersHintForRuby},
                              nullptr);
    menuAction = 0;
    alert->actionCallback = [this](ActionAlert* shown, ActionType action) {
        const HintType type = actionTypeGetHintType(action);
        // Actions that stand for no hint are ignored, and the menu stays open.
        if (type == HintType::none)
            return;
        AnalyticsManager::logEvent(AnalyticsKey::hint, "hintForRuby", hintTypeNameDebug(type), 0);
        // The menu stays open under the message.
        if (!MoneyManager::getInstance()->spend(MoneyType::ruby, hintTypePrice(type))) {
            showNotEnoughMoneyAlert(MoneyType::ruby);
            return;
        }
        AnalyticsManager::logEvent(AnalyticsKey::rubySpend, "buyHint", hintTypeNameDebug(type), 0);
        // The hint is in stock before the flight starts; the animation's callback only redraws the
        // button.
        HintManager::getInstance()->addHints(type, 1);
        shown->refreshMoney();
        shown->showHintFlyAnimation(action, type, getHintNodeWorldPos(type), 1,
                                    [this, type] { refreshHintButton(type); });
    };
    // The save waits for the closing, so it covers however many hints were bought in one visit.
    showModally(alert, false, [] { UserInfoManager::getInstance()->saveGameData(false); });
}

void GameScene::showWordHintFailedAlert() {
    TextAlert* alert = TextAlert::create();
    if (alert == nullptr)
        return;
    alert->setTag(nodeTagValue(NodeTag::wordHintFailedAlert));
    alert->setTitleAndText(LanguageManager::getString("GAME_HINT_WORD_FAILED_TITLE"),
                           LanguageManager::getString("GAME_HINT_WORD_FAILED_TEXT"));
    alert->showOkButton(false);
    showModally(alert, false, nullptr);
    // Ends the disable request taken when the search began, as no typing follows to do it.
    setEnabled(true);
}

// Shows the tip for a word task met for the first time and types an example word for it. No hint
// is spent.
void GameScene::showWordTaskTipIfNeeded() {
    const int level = currentLevel();
    const TaskType type = GamePlayTipsManager::getInstance()->wordTaskFirstTimeForLevel(level);
    if (type == TaskType::None)
        return;
    BaseTask* task = nullptr;
    for (BaseTask* candidate : GamePlayManager::getInstance()->getTasks()) {
        if (candidate->getTaskType() == type) {
            task = candidate;
            break;
        }
    }
    // The level must really hold a task of that type; otherwise there is nothing to explain.
    if (task == nullptr)
        return;
    std::weak_ptr<GameScene*> alive = aliveToken;
    task->getWordHints(usableLetters(), [this, alive](const std::vector<std::string>& words) {
        // An empty answer returns before the disable below, so the requests stay balanced.
        if (alive.expired() || words.empty())
            return;
        const std::string& picked =
            words[static_cast<size_t>(engine::Random::uniformInt(0, static_cast<int>(words.size()) - 1))];
        // The typing ends with one enable; take the matching disable first.
        setEnabled(false);
        // No search animation was started here, hence false.
        inputHint(picked, false);
    });
    // The tip doesn't depend on the search: its text appears even when no example word is found.
    TextTipNode* tip = TextTipNode::create();
    if (tip == nullptr)
        return;
    tip->setText(task->taskInfo());
    tip->tipType = TipType::plain;
    showTipNode(tip, {0, getContentSize().height / 2}, {0, 0}, nullptr);
}
