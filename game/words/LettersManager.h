#pragma once

#include <string>
#include <vector>

// Chooses the letter of every new letter tile and counts the letters on the board. Main thread only.
class LettersManager {
  public:
    static LettersManager* getInstance();

    // Letters in rank order, the most popular first; the board count stays.
    void setLetters(const std::vector<std::string>& letters);
    // The letter for a new tile, counted on the board at once. "" (counted nowhere, reported) when no
    // letter can be given: no letters at all, or every letter present and no popular ones to fall back on.
    std::string getLetter();
    void addedLetter(const std::string& letter);
    void removedLetter(const std::string& letter);
    void reset();

    const std::vector<std::string>& getLetters() const { return letters; }
    const std::vector<std::string>& getPopularLetters() const { return popularLetters; }
    const std::vector<std::string>& getBoardLetters() const { return boardLetters; }

  private:
    LettersManager() = default;

    // Index of the letter in letters, or -1.
    int indexOf(const std::string& letter) const;
    void recount();

    std::vector<std::string> letters;
    std::vector<std::string> popularLetters;
    std::vector<std::string> boardLetters;
    // Board copies of each letter of letters, by index; kept in step with boardLetters.
    std::vector<int> boardCounts;
};
