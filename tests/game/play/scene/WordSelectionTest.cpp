/*
 * Checks how a word is built from selected tiles and jokers: its length limit, which character
 * leaves with a deselected tile, and how backspace and clear release tiles. WordSelection is a
 * template that works on pointers to tiles, so a small struct with getLetter and setSelected is
 * enough here. Jokers appear as * in the word but are not among its tiles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/WordSelection.h"

namespace {

// The selection changes the flag through the pointer it was given, so a tile must stay at its
// address while a word holds it.
struct Tile {
    std::string letter;
    bool selected = false;
    std::string getLetter() const { return letter; }
    void setSelected(bool value) { selected = value; }
};

TEST(WordSelection, SelectionStopsAtTwelveCharactersJokersIncluded) {
    std::vector<Tile> tiles(13, Tile{"ж"});
    WordSelection<Tile> word;
    ASSERT_TRUE(word.addJoker());
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(word.select(&tiles[i]));
    // One joker and eleven tiles make twelve. The letter takes two bytes in UTF-8, so a count of
    // bytes would give 23 instead.
    EXPECT_EQ(word.length(), 12u);
    EXPECT_FALSE(word.select(&tiles[11]));
    EXPECT_FALSE(tiles[11].selected);
    EXPECT_FALSE(word.addJoker());
    EXPECT_EQ(word.tiles().size(), 11u);
    // A word hint types past the limit.
    word.append(&tiles[12]);
    EXPECT_EQ(word.length(), 13u);
}

TEST(WordSelection, DeselectingRemovesTheMatchingOccurrence) {
    struct Case {
        int deselect;
        std::string word;
    };
    // A1, B, A2 selected, then a joker: the k-th selected A removes the k-th A of the word.
    for (const Case& c : {Case{0, "ба*"}, Case{2, "аб*"}, Case{1, "аа*"}}) {
        Tile a1{"а"}, b{"б"}, a2{"а"};
        Tile* all[] = {&a1, &b, &a2};
        WordSelection<Tile> word;
        for (Tile* tile : all)
            word.select(tile);
        word.addJoker();
        ASSERT_EQ(word.word(), "аба*");
        // For the last tile the earlier "а" has to be counted: "аба*" loses its third character
        // and becomes "аб*", whereas taking the first match would leave "ба*".
        word.deselect(all[c.deselect]);
        EXPECT_EQ(word.word(), c.word) << c.deselect;
        EXPECT_FALSE(all[c.deselect]->selected);
        EXPECT_EQ(word.tiles().size(), 2u);
        EXPECT_FALSE(word.contains(all[c.deselect]));
    }
}

TEST(WordSelection, DeselectingATileOutsideTheWordOnlyUnselectsIt) {
    Tile a{"a"}, stranger{"z", true};
    WordSelection<Tile> word;
    word.select(&a);
    word.deselect(&stranger);
    EXPECT_FALSE(stranger.selected);
    EXPECT_EQ(word.word(), "a");
}

TEST(WordSelection, DeselectAfterTheWordWasResolvedTakesTheFirstCharacter) {
    // The dictionary form may no longer hold the tile's letter.
    Tile a{"a"}, b{"b"};
    WordSelection<Tile> word;
    word.select(&a);
    word.select(&b);
    word.setWord("xy");
    // "b" does not occur in "xy", so the first character goes and "y" is left.
    word.deselect(&b);
    EXPECT_EQ(word.word(), "y");
}

TEST(WordSelection, BackspaceTakesJokersFirstThenTiles) {
    Tile c{"c"}, a{"a"};
    WordSelection<Tile> word;
    word.select(&c);
    word.select(&a);
    word.addJoker();
    word.removeLast();
    EXPECT_EQ(word.word(), "ca");
    EXPECT_TRUE(a.selected);
    EXPECT_EQ(word.tiles().size(), 2u);
    word.removeLast();
    EXPECT_EQ(word.word(), "c");
    EXPECT_FALSE(a.selected);
    EXPECT_EQ(word.tiles().size(), 1u);
    // The first call takes the last tile; the second meets an empty word and must change nothing.
    word.removeLast();
    word.removeLast();
    EXPECT_EQ(word.word(), "");
    EXPECT_TRUE(word.tiles().empty());
}

TEST(WordSelection, ClearUnselectsEveryTile) {
    Tile c{"c"}, a{"a"};
    WordSelection<Tile> word;
    word.select(&c);
    word.addJoker();
    word.select(&a);
    word.clear();
    EXPECT_EQ(word.word(), "");
    EXPECT_TRUE(word.tiles().empty());
    EXPECT_FALSE(c.selected);
    EXPECT_FALSE(a.selected);
}

}  // namespace
