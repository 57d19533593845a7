#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <variant>
#include <vector>

#include "game/words/Language.h"

class WordCheck;

// The dictionary of the game language: an SQLite word database copied once into the writable directory.
// Queries may come from the main thread and from word-hint workers at once: the one connection is
// serialized by SQLite, and a reader-writer lock keeps a language switch from closing it under them.
class DatabaseManager {
  public:
    using SqlValue = std::variant<std::string, int>;

    static DatabaseManager* getInstance();

    // Reopens for the current game language once running queries have finished, and hands the new
    // letters to the letter supply.
    void setupLanguage();
    // Closes any open connection and opens the game language's copy; false leaves no connection and
    // keeps the previous letters.
    bool open();
    // The writable copy of the asset; written (atomically) only when no valid copy exists and the asset
    // is a valid word database.
    std::string androidFileCopy(const std::string& assetPath);
    // Column 0 of every row; every value is bound to a "?" of the statement. Empty on any failure.
    std::vector<std::string> execute(const std::string& sql, const std::vector<SqlValue>& values = {});

    // Hooks the downloaded word lists, level play and the test bot connect once they are up; an empty
    // hook answers as if nothing were there.
    // The downloaded list's form of an entered word, "" when it does not know it; main thread.
    void setCloudWordsLookup(std::function<std::string(Language, const std::string&)> lookup);
    // Whether a word serves a running task; main thread.
    void setTaskFit(std::function<bool(const std::string&)> fit);
    // The test bot's switch and the words entered in the running level; called from any thread.
    void setWalkerSource(std::function<bool()> isTurnedOn,
                         std::function<std::vector<std::string>()> enteredWords);

    std::string checkWord(const std::string& word);
    std::string checkAny(const std::string& word);
    std::string getRandomPopularWord(int length);

    std::vector<std::string> wordsMinLength(int minLength, const std::vector<std::string>& boardLetters);
    std::vector<std::string> wordsLength(int length, const std::vector<std::string>& boardLetters);
    std::vector<std::string> wordsContainLetter(const std::vector<std::string>& letters,
                                                const std::vector<std::string>& boardLetters);
    std::vector<std::string> wordsContainMultiLetters(const std::vector<std::string>& letterGroups, int count,
                                                      const std::vector<std::string>& boardLetters);
    std::vector<std::string> wordsFirstLetter(const std::vector<std::string>& letters,
                                              const std::vector<std::string>& boardLetters);

    // The variants of every group between "|" elements, ordered by the sum of their letters' rank
    // positions (a letter outside the ranks counts -1), then element by element; duplicates removed.
    std::vector<std::vector<std::string>> multiLetterVariants(const std::vector<std::string>& letterGroups,
                                                              int count);
    std::string findTheMostPopularLetter(const std::vector<std::string>& letters);
    // The first count letters of every permutation of the group's positions (n! variants, duplicates
    // kept); none when the group has fewer than count letters.
    static std::vector<std::vector<std::string>> getAllVariants(const std::vector<std::string>& group,
                                                                int count);

    int maxLetterRank();
    int maxLetterRankAsFirst();
    float freqForLettter(const std::string& letter);
    bool letterCanBeFirst(const std::string& letter);
    std::string letterForRankAsFirst(int rankAsFirst);

    void walkerFilterResultsIfNeeded(std::vector<std::string>& rows);

    std::vector<std::string> getRankedLetters();
    bool isOpen();

  private:
    DatabaseManager();

    bool openLocked();
    void closeLocked();
    std::vector<std::string> executeLocked(const std::string& sql, const std::vector<SqlValue>& values);
    std::string firstValue(const std::string& sql, const std::vector<SqlValue>& values = {});
    // The words an entered word matches, in the order the check picks from.
    std::vector<std::string> wordMatches(const std::string& word);

    std::shared_mutex mutex_;
    sqlite3* database = nullptr;
    // Null on copies without its indexes.
    std::unique_ptr<WordCheck> wordCheck_;
    std::vector<std::string> rankedLetters;
    std::function<std::string(Language, const std::string&)> cloudWordsLookup_;
    std::function<bool(const std::string&)> taskFit_;
    std::function<bool()> walkerIsTurnedOn_;
    std::function<std::vector<std::string>()> enteredWords_;
};
