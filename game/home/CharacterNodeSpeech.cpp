/*
 * Plays a phrase as typed text, a moving mouth and a sound, all timed from the number of
 * characters. Idle turns feed it, with queued phrases going ahead of the built-in texts. say drops
 * a phrase while the character is busy, so a caller that must not lose one checks the flag first,
 * as showIdleAnimation does.
 */
#include <string>
#include <vector>

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "game/app/LabelUtils.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/home/CharacterNode.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/AnalyticsManager.h"

namespace {
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kBubbleTail = 1;
constexpr size_t kBubbleLines = 3;
}  // namespace

const std::vector<std::string>& CharacterNode::idlePhraseKeys() {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> keys = {"GAME_RULE_MAIN_TEXT",      "GAME_RULE_SETS_TEXT",
                                                  "HOME_CHARACTER_IDLE_SAY2", "GAME_RULE_LANGUAGES_TEXT",
                                                  "HOME_CHARACTER_IDLE_SAY3", "HOME_CHARACTER_IDLE_SAY4",
                                                  "HOME_CHARACTER_IDLE_SAY5"};
    return keys;
}

void CharacterNode::say(const CharacterPhrase& phrase) {
    if (animationInProgress)
        return;
    const std::vector<std::string> characters = stringSplitOnSymbols(phrase.text);
    std::vector<std::string> prefixes;
    std::string typed;
    // Each step stores the whole text so far: "Hey" gives "H", "He" and "Hey".
    for (const std::string& character : characters) {
        typed += character;
        prefixes.push_back(typed);
    }
    const float typing = kSecondsPerCharacter * static_cast<float>(characters.size());

    sayNode->setVisible(true);
    // Emptied at once so that the previous phrase does not show when the bubble appears.
    sayLabel->setString("");
    engine::Label* label = sayLabel;
    BaseNode* bubble = sayNode;
    // These callbacks run after say has returned, so they hold copies of the prefixes and the key
    // rather than references to the phrase.
    sayNode->runAction(engine::Sequence::create(
        engine::CallBack::create(
            [label, prefixes, typing] { labelAnimateChanging(label, prefixes, typing, 0); }),
        engine::Delay::create(typing + kBubbleTail),
        engine::CallBack::create([label, bubble, key = phrase.key] {
            // The text may hold the player's name: the key finds the translation that overflows.
            if (label->getStringNumLines() > kBubbleLines) {
                // Tested at the end, when the full text has been laid out; four lines or more are
                // reported.
                AnalyticsManager::logEvent(
                    AnalyticsKey::characterSayOverflow,
                    languageCode(LanguageManager::getInstance()->getLanguage(LanguagePart::app)), key, 0);
            }
            bubble->setVisible(false);
        })));
    // For 40 characters the mouth moves for 2 s, while the bubble and the busy flag last 3 s.
    showTalkMouth(typing);
    setAnimationInProgressFlag(typing + kBubbleTail);
    SoundManager::getInstance()->playSound(SoundType::characterSay);
}

void CharacterNode::showIdleAnimation() {
    if (!phrases().empty()) {
        // A queued phrase waits for a free character rather than being lost.
        if (animationInProgress)
            return;
        if (const std::optional<CharacterPhrase> phrase = takePhrase())
            say(*phrase);
        // Leaves even if no phrase was taken, so an idle text does not overtake a queue that still
        // has entries.
        return;
    }
    const std::vector<std::string>& keys = idlePhraseKeys();
    // The remainder wraps the growing index: with seven keys, index 7 starts again at the first.
    say(localizedPhrase(keys[static_cast<size_t>(idlePhraseIndex) % keys.size()]));
    ++idlePhraseIndex;
}
