#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "game/app/Constants.h"
#include "game/app/StringUtils.h"

// The word being built on the board: the selected tiles in selection order and the word's characters, which
// are the tiles' letters with a "*" wherever the any-letter hint was used ("*" has no tile). Tile is any
// type with getLetter() and setSelected(bool); the owner shows word() after every change.
template <typename Tile>
class WordSelection {
  public:
    static constexpr const char* kJoker = "*";

    const std::string& word() const { return currentWord; }
    const std::vector<Tile*>& tiles() const { return selected; }
    size_t length() const { return engine::utf8Length(currentWord); }
    bool hasRoom() const { return length() < static_cast<size_t>(COMMON::WORD_LENGTH_MAX); }
    bool contains(const Tile* tile) const {
        return std::find(selected.begin(), selected.end(), tile) != selected.end();
    }

    // A touch on a free tile: selected and appended while the word has room; false when it is full.
    bool select(Tile* tile) {
        if (!hasRoom())
            return false;
        append(tile);
        return true;
    }

    // A tile typed by a word hint, which is not limited in length.
    void append(Tile* tile) {
        tile->setSelected(true);
        currentWord += tile->getLetter();
        selected.push_back(tile);
    }

    bool addJoker() {
        if (!hasRoom())
            return false;
        currentWord += kJoker;
        return true;
    }

    // Removes the k-th occurrence of the tile's letter in the word when the tile is the k-th selected tile
    // with that letter, so jokers between same letters do not shift which character goes.
    void deselect(Tile* tile) {
        tile->setSelected(false);
        const auto found = std::find(selected.begin(), selected.end(), tile);
        if (found == selected.end())
            return;
        const std::string letter = tile->getLetter();
        const auto occurrence = std::count_if(
            selected.begin(), found, [&](const Tile* other) { return other->getLetter() == letter; });
        std::vector<std::string> characters = stringSplitOnSymbols(currentWord);
        auto remove = characters.begin();
        long seen = 0;
        for (auto it = characters.begin(); it != characters.end(); ++it) {
            if (*it == letter && seen++ == occurrence) {
                remove = it;
                break;
            }
        }
        selected.erase(found);
        if (!characters.empty())
            characters.erase(remove);
        currentWord = stringsJoin(characters, "");
    }

    // Drops the last character; its tile is unselected unless the character was a joker.
    void removeLast() {
        std::vector<std::string> characters = stringSplitOnSymbols(currentWord);
        if (characters.empty())
            return;
        const bool joker = characters.back() == kJoker;
        characters.pop_back();
        currentWord = stringsJoin(characters, "");
        if (!joker && !selected.empty()) {
            selected.back()->setSelected(false);
            selected.pop_back();
        }
    }

    void clear() {
        for (Tile* tile : selected)
            tile->setSelected(false);
        selected.clear();
        currentWord.clear();
    }

    // The word's text alone, e.g. the dictionary form of a word with jokers; the tiles stay.
    void setWord(const std::string& word) { currentWord = word; }
    // Forgets the tiles without touching them (an accepted word's tiles were unselected by their hit).
    void forgetTiles() { selected.clear(); }

  private:
    std::string currentWord;
    std::vector<Tile*> selected;
};
