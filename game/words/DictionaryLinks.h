#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/words/Language.h"

// What the dictionary asks of the rest of the game: the downloaded word lists, level play and the test
// bot connect these once they are up. A link left empty answers as if nothing were there.
struct DictionaryLinks {
    // The downloaded list's form of the entered word, "" when the list does not know it.
    std::function<std::string(Language, const std::string&)> cloudCheckWord;
    // Whether the word serves a running task; main thread only.
    std::function<bool(const std::string&)> fit;
    // The test bot's switch and the words entered in the running level; called from any thread.
    std::function<bool()> walkerIsTurnedOn;
    std::function<std::vector<std::string>()> enteredWords;
};
