#include "game/home/CharacterPhraseQueue.h"

std::map<const void*, std::string>& CharacterPhraseQueue::queue() {
    static std::map<const void*, std::string> phrases;
    return phrases;
}

void CharacterPhraseQueue::setPhrase(const void* owner, const std::string& text) {
    queue()[owner] = text;
}

void CharacterPhraseQueue::removePhrase(const void* owner) {
    queue().erase(owner);
}

std::optional<std::string> CharacterPhraseQueue::takePhrase() {
    auto& phrases = queue();
    if (phrases.empty())
        return std::nullopt;
    auto first = phrases.begin();
    std::string text = std::move(first->second);
    phrases.erase(first);
    return text;
}

const std::map<const void*, std::string>& CharacterPhraseQueue::phrases() {
    return queue();
}
