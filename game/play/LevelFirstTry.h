#pragma once

// The stored first-try record ("levelFirstTimeKey"): -1 no attempt pending, a level number L for the first
// attempt at L that has begun with an enter press and not been won, -100 when that level was tried again.
//
// firstWord true (the first enter press of an attempt at the level): -1 becomes the level, which is then a
// first try; the level's own number becomes -100; anything else stays. firstWord false (the level-completed
// alert is up): the record goes back to -1. The answer is whether this attempt is a first try.
bool updateLevelFirstTry(bool firstWord, int level);
