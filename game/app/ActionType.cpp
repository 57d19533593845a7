/*
 * Keeps the icons and text keys of the menu actions in one table and answers questions about a
 * single action. The icon and name lookups search that table and fall back to a fixed value when
 * the action has no row. The name lookup also asks the hint mapping whether the action stands for
 * a hint, and if so fills that hint's price into the text. The hint mapping and the pulse test do
 * not read the table, so a new ruby hint needs both a row and a case.
 */
#include "game/app/ActionType.h"

#include <map>

#include "game/app/StringUtils.h"
#include "game/app/TextFormat.h"
#include "game/words/LanguageManager.h"

namespace {

struct ActionEntry {
    TextureName icon;
    const char* textKey;
};

// The table is built on the first call and shared by later ones, so the iterators taken from it in
// the lookups stay valid.
const std::map<ActionType, ActionEntry>& entries() {
    static const std::map<ActionType, ActionEntry> table = {
        {ActionType::watchGiftAd, {TextureName::actionWatchGiftAd, "HOME_WATCH_GIFT_AD_ACTION"}},
        {ActionType::rateApp, {TextureName::actionRateApp, "HOME_FEEDBACK_ALERT_RATE_APP"}},
        {ActionType::errorReport, {TextureName::actionErrorReport, "HOME_FEEDBACK_ALERT_ERROR_REPORT"}},
        {ActionType::vkGroup, {TextureName::actionVkGroup, "HOME_FEEDBACK_ALERT_VK"}},
        {ActionType::fbGroup, {TextureName::actionFbGroup, "HOME_FEEDBACK_ALERT_FB"}},
        {ActionType::cancelLevel, {TextureName::actionCancelLevel, "GAME_MENU_CANCEL_LEVEL_ACTION"}},
        {ActionType::restartLevel, {TextureName::actionRestart, "GAME_MENU_RESTART_ACTION"}},
        {ActionType::goBackHome, {TextureName::actionGoBackHome, "GAME_MENU_GO_BACK_HOME_ACTION"}},
        {ActionType::soundOn, {TextureName::actionSoundOn, "GAME_MENU_SOUND_ON_ACTION"}},
        {ActionType::soundOff, {TextureName::actionSoundOff, "GAME_MENU_SOUND_OFF_ACTION"}},
        {ActionType::musicOn, {TextureName::actionMusicOn, "GAME_MENU_MUSIC_ON_ACTION"}},
        {ActionType::musicOff, {TextureName::actionMusicOff, "GAME_MENU_MUSIC_OFF_ACTION"}},
        {ActionType::languageApp, {TextureName::actionLanguageApp, "LANGUAGE_PART_APP"}},
        {ActionType::languageGame, {TextureName::actionLanguageGame, "LANGUAGE_PART_GAME"}},
        {ActionType::privacyPolicy, {TextureName::none, "GAME_MENU_PRIVACY_POLICY"}},
        {ActionType::personalDataUsing, {TextureName::none, "GAME_MENU_PERSONAL_DATA_USING"}},
        {ActionType::anyLetterHintForRuby, {TextureName::alertHintAnyLetter, "GAME_GET_HINT_FOR_RUBY"}},
        {ActionType::wordHintForRuby, {TextureName::alertHintWord, "GAME_GET_HINT_FOR_RUBY"}},
        {ActionType::refreshLettersHintForRuby,
         {TextureName::alertHintRefreshLetters, "GAME_GET_HINT_FOR_RUBY"}},
    };
    return table;
}

}  // namespace

TextureName actionTypeTextureName(ActionType action) {
    const auto found = entries().find(action);
    return found == entries().end() ? TextureName::none : found->second.icon;
}

std::string actionTypeName(ActionType action) {
    const auto found = entries().find(action);
    if (found == entries().end())
        return "EMPTY_NAME";
    const std::string text = LanguageManager::getString(found->second.textKey);
    // These rows have no icon. Turning spaces into line breaks stacks the words, so a text of
    // three words takes three lines.
    if (action == ActionType::privacyPolicy || action == ActionType::personalDataUsing)
        return stringReplaceSubstrings(text, " ", "\n");
    // The ruby hints share one text key, so only the price filled in here and the icon can tell
    // them apart. The word for rubies is looked up with the same price that is passed as the
    // number.
    const HintType hint = actionTypeGetHintType(action);
    if (hint != HintType::none) {
        const int price = hintTypePrice(hint);
        return formatText(text, {price, LanguageManager::getString("RUBY", price)});
    }
    return text;
}

HintType actionTypeGetHintType(ActionType action) {
    switch (action) {
        case ActionType::anyLetterHintForRuby:
            return HintType::anyLetter;
        case ActionType::wordHintForRuby:
            return HintType::word;
        case ActionType::refreshLettersHintForRuby:
            return HintType::refreshLetters;
        default:
            return HintType::none;
    }
}

bool actionTypeScaleAnimation(ActionType action) {
    return action == ActionType::watchGiftAd;
}
