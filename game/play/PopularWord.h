#pragma once

#include <vector>

class LetterNode;

// Writes one random popular word of the dictionary onto random tiles among the given free letter tiles,
// keeping the letter supply's board count. Nothing is written when there are fewer tiles than the shortest
// word or than the word's letters, or when the dictionary has no word of the drawn length.
void setPopularWordOnLetters(std::vector<LetterNode*> tiles);
