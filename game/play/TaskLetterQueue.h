#pragma once

#include <deque>
#include <string>

// Puts the letter a task wants near the front of the queue of letters waiting for new tiles. Called only when
// no unselected tile on the board holds the letter. A letter already among the first six entries is left
// where it is; otherwise a position p from 0 to 3 (at most the queue's length) is drawn from the shared
// random engine and the letter is inserted there, or swapped there from its later place. True when the letter
// was inserted, so the caller counts it as dealt.
bool queueTaskLetter(std::deque<std::string>& queue, const std::string& letter);
