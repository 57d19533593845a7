/*
 * Opens the settings, language and feedback menus and carries out what is picked in them. Each
 * menu is built first, then given its callbacks and only then shown modally. The settings menu
 * stays open under its language picker, so languages are noted before an alert opens and compared
 * when it closes, and only a real change causes work. The feedback menu closes after any pick.
 */
#include <vector>

#include "engine/base/Ref.h"
#include "game/app/ActionAlert.h"
#include "game/app/ActionType.h"
#include "game/app/SoundManager.h"
#include "game/home/HomeLinks.h"
#include "game/home/HomeScene.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageAlert.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"
#include "game/words/services/GDPRManager.h"

void HomeScene::showSettingsAlert() {
    ActionAlert* menu = ActionAlert::create();
    if (!menu)
        return;
    SoundManager* sounds = SoundManager::getInstance();
    // The entries for sound and music are chosen by their state at the moment the menu opens.
    std::vector<ActionType> actions = {sounds->getSoundOn() ? ActionType::soundOn : ActionType::soundOff,
                                       sounds->getMusicOn() ? ActionType::musicOn : ActionType::musicOff,
                                       ActionType::languageApp, ActionType::languageGame};
    // In the EU the consent can be given again; elsewhere the policy page is offered when there is one.
    if (GDPRManager::getInstance()->isEUUser())
        actions.push_back(ActionType::personalDataUsing);
    else if (!linkAddresses().privacyPolicy.empty())
        actions.push_back(ActionType::privacyPolicy);
    menu->setupTitleAndItems(LanguageManager::getString("HOME_SETTINGS_ALERT_TITLE"), actions, nullptr);
    menu->actionCallback = [this](ActionAlert* shown, ActionType action) {
        // True means the pick was a sound or music entry and has been dealt with; the menu stays
        // open for further changes.
        if (shown->switchSoundSetting(action))
            return;
        switch (action) {
            case ActionType::languageApp:
                // The menu is passed on and not closed, so that the picker can put it into the new
                // language.
                showLanguageChangeAlert(shown, LanguagePart::app);
                return;
            case ActionType::languageGame:
                showLanguageChangeAlert(shown, LanguagePart::game);
                return;
            case ActionType::privacyPolicy:
                homeLinkOpen(linkAddresses().privacyPolicy);
                return;
            case ActionType::personalDataUsing: {
                // The consent request may need the scene later, when the menu has closed, so the
                // function holds a counted reference instead of a bare pointer.
                engine::RefPtr<HomeScene> scene(this);
                GDPRManager::getInstance()->updateGDPR([scene](std::function<void(bool)> onAnswer) {
                    scene->showGDPRConcentAlert(std::move(onAnswer));
                });
                shown->close();
                return;
            }
            default:
                shown->close();
        }
    };
    // Noted here and compared at closing, so the words are set up at most once however often the
    // game language was switched. Going from one language to another and back sets up nothing.
    settingsGameLanguage = LanguageManager::getInstance()->getLanguage(LanguagePart::game);
    showModally(menu, true, [this] {
        if (LanguageManager::getInstance()->getLanguage(LanguagePart::game) != settingsGameLanguage)
            DatabaseManager::getInstance()->setupLanguage();
    });
}

void HomeScene::showLanguageChangeAlert(ActionAlert* menu, LanguagePart part) {
    LanguageAlert* picker = LanguageAlert::create();
    if (!picker)
        return;
    picker->setLanguagePart(part);
    pickerAppLanguage = LanguageManager::getInstance()->getLanguage(LanguagePart::app);
    // Keeps the menu's object alive until the picker closes, even if the menu has left the screen
    // by then; isShownHere below tells the two cases apart.
    engine::RefPtr<ActionAlert> settings(menu);
    showModally(picker, false, [this, settings] {
        // A changed game language also ends here: it is dealt with when the settings menu closes.
        if (LanguageManager::getInstance()->getLanguage(LanguagePart::app) == pickerAppLanguage)
            return;
        // The screen and the settings menu under the picker speak the new language at once.
        setupLocalization();
        if (!isShownHere(settings.get()))
            return;
        // The title was handed over as finished text, so it is looked up again in the new
        // language.
        settings->setTitle(LanguageManager::getString("HOME_SETTINGS_ALERT_TITLE"));
        settings->setupLocalization();
    });
}

void HomeScene::showFeedbackAlert() {
    // The same list decides in setupButtons whether the feedback button is visible; it is asked
    // again because this method can be called without the button.
    const std::vector<ActionType> actions = homeFeedbackActions(linkAddresses());
    if (actions.empty())
        return;
    ActionAlert* menu = ActionAlert::create();
    if (!menu)
        return;
    menu->setupTitleAndItems(LanguageManager::getString("HOME_FEEDBACK_ALERT_TITLE"), actions, nullptr);
    menu->actionCallback = [this](ActionAlert* shown, ActionType action) {
        const HomeLinkAddresses& links = linkAddresses();
        switch (action) {
            case ActionType::rateApp:
                // False marks the request as coming from the menu; it changes only the logged
                // event, not the page that opens.
                rateApp(false);
                break;
            case ActionType::errorReport:
                sendFeedback();
                break;
            case ActionType::vkGroup:
                AnalyticsManager::logEvent(AnalyticsKey::social, "goGroup", "vk", 0);
                homeLinkOpen(links.firstCommunity);
                break;
            case ActionType::fbGroup:
                AnalyticsManager::logEvent(AnalyticsKey::social, "goGroup", "fb", 0);
                homeLinkOpen(links.secondCommunity);
                break;
            default:
                break;
        }
        // Reached from each case, since all of them break, unlike the settings menu's cases, which
        // return and choose for themselves whether to close.
        shown->close();
    };
    showModally(menu, true, nullptr);
}

void HomeScene::sendFeedback() {
    AnalyticsManager::logEvent(AnalyticsKey::feedback, "mail", "", 0);
    // Without a support address the link is empty and nothing opens, though the event above is
    // logged all the same.
    homeLinkOpen(homeLinkFeedbackMail(linkAddresses().supportMail));
}

void HomeScene::rateApp(bool byAskAlert) {
    AnalyticsManager::logEvent(AnalyticsKey::rateApp, byAskAlert ? "byAskAlert" : "byButton", "", 0);
    homeLinkOpenStorePage(linkAddresses().storePackage);
}
