#pragma once

#include <map>
#include <optional>
#include <string>

// Sentences left for the home character to say at its next idle turn, one per owner, kept for the
// whole process so they can be queued while no character exists. The character node derives from
// this class, so its callers write CharacterNode::setPhrase.
class CharacterPhraseQueue {
  public:
    // Queues the owner's text, replacing what the owner queued before. The owner is only a key.
    static void setPhrase(const void* owner, const std::string& text);
    static void removePhrase(const void* owner);
    // Takes out the text of the smallest owner address, if any.
    static std::optional<std::string> takePhrase();

    static const std::map<const void*, std::string>& phrases();

  private:
    static std::map<const void*, std::string>& queue();
};
