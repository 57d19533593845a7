#pragma once

#include <string>

// What the word-error panel says.
enum class WordErrorState {
    emptyWord = 0,
    shortWord = 1,
    wrongWord = 2,
    wrongWordAddOffered = 3,
    wordSent = 4,
};

// The localised line of the state; every unknown value reads as a wrong word.
std::string wordErrorStateText(WordErrorState state);
// The localised second line, "" for the states that have none.
std::string wordErrorStateInfo(WordErrorState state);
bool wordErrorStateShowAddButton(WordErrorState state);
