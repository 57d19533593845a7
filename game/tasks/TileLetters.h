#pragma once

#include <string>
#include <vector>

class LetterNode;

// The letters of the tiles, in the tiles' order; what the word-hint searches take.
std::vector<std::string> tileLetters(const std::vector<LetterNode*>& tiles);
