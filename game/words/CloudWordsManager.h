#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/words/Language.h"

// The downloaded extra word list of every language, consulted when the dictionary has no match, and the
// words players offered. Main thread only.
class CloudWordsManager {
  public:
    static CloudWordsManager* getInstance();
    // Drops the manager; replies still on their way are then ignored.
    static void resetInstance();
    // Lets the dictionary look unknown words up in the downloaded list of the game language.
    static void connectDictionary();

    // At launch and on every return to the foreground: asks for all six lists unless a batch is in flight
    // or every language has a fresh download.
    void reloadIfNeeded();
    // The first list word of the entered word's length whose letters all match ("*" matches any); "" when
    // none does or the language's first reply has not come yet.
    std::string checkWord(Language language, const std::string& word) const;
    void offerWord(const std::string& word);
    // The offered words the lists now contain; they are no longer offered.
    std::vector<std::string> getOfferedAddedWords();

    int loadedCount() const { return static_cast<int>(loadedLanguages_.size()); }
    int requestsInFlight() const { return inFlight_; }

  private:
    CloudWordsManager();

    void wordsArrived(Language language, bool succeeded, const std::string& body);
    void processWords(Language language, const std::string& text);
    void saveToFile(Language language, const std::string& text);
    std::string loadFromFile(Language language);
    void loadOffered();
    void saveOffered();

    // Each list's words by their number of letters, in list order: only words of the entered length can
    // match.
    std::map<Language, std::unordered_map<size_t, std::vector<std::string>>> words_;
    // Languages whose last download in this period succeeded; their number is the loaded count.
    std::set<Language> loadedLanguages_;
    // Languages whose download in this period came but held no word list; asked for again in the next period.
    std::set<Language> refusedLanguages_;
    int inFlight_ = 0;
    std::map<Language, std::vector<std::string>> offered_;
    int lastLoadTime_ = 0;
};

// The lines of a download that can be words (valid UTF-8, no spaces, control characters or markup), each
// with its line end; skipped counts the others. Empty lines stay. A download that keeps nothing is refused.
std::string cloudWordsPlainLines(const std::string& text, int& skipped);
// The text with the carriage return of every line end dropped.
std::string cloudWordsWithoutCarriageReturns(const std::string& text);
