#pragma once

#include <sqlite3.h>

#include <string_view>

// Whether the word's letters form a sub-multiset of the available letters. Both are "|"-joined lists
// sorted ascending in byte order; one forward pass over both, no copies.
bool lettersCanCreate(std::string_view wordLetters, std::string_view availableLetters);

// The SQL function canCreate(wordLetters, availableLetters): 1 or 0; NULL with other than two arguments.
// A NULL argument reads as an empty list.
void canCreate(sqlite3_context* context, int argumentCount, sqlite3_value** arguments);
