#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/home/CharacterPhrase.h"

// Sentences left for the home character to say at its next idle turn, one per owner, kept for the
// whole process so they can be queued while no character exists. The character node derives from
// this class, so its callers write CharacterNode::setPhrase.
class CharacterPhraseQueue {
  public:
    // Queues the owner's phrase, replacing what the owner queued before. The owner is only a key.
    static void setPhrase(const void* owner, const CharacterPhrase& phrase);
    static void removePhrase(const void* owner);
    // Takes out the phrase of the smallest owner address, if any.
    static std::optional<CharacterPhrase> takePhrase();

    static const std::map<const void*, CharacterPhrase>& phrases();

  private:
    static std::map<const void*, CharacterPhrase>& queue();
};
