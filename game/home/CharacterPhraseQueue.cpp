/*
 * Keeps the waiting phrases in one map shared through static functions; a phrase leaves it by
 * being taken or removed.
 */
#include "game/home/CharacterPhraseQueue.h"

std::map<const void*, CharacterPhrase>& CharacterPhraseQueue::queue() {
    // Built on the first call, so a phrase can be queued however early that comes.
    static std::map<const void*, CharacterPhrase> phrases;
    return phrases;
}

void CharacterPhraseQueue::setPhrase(const void* owner, const CharacterPhrase& phrase) {
    queue()[owner] = phrase;
}

void CharacterPhraseQueue::removePhrase(const void* owner) {
    queue().erase(owner);
}

std::optional<CharacterPhrase> CharacterPhraseQueue::takePhrase() {
    auto& phrases = queue();
    if (phrases.empty())
        return std::nullopt;
    auto first = phrases.begin();
    // Moved out first, because erasing destroys the stored phrase.
    CharacterPhrase phrase = std::move(first->second);
    phrases.erase(first);
    return phrase;
}

const std::map<const void*, CharacterPhrase>& CharacterPhraseQueue::phrases() {
    return queue();
}
