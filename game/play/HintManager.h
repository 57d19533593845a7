#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/app/GameDataProtocol.h"
#include "game/play/HintType.h"
#include "game/play/WordHintType.h"

// The player's hints: the owned counts (mirrored in the save record), the level's bonus counts from the worn
// set, the rule that spends them, and the word-hint searches that run on worker threads.
class HintManager final : public GameDataProtocol {
  public:
    using WordsCallback = std::function<void(const std::vector<std::string>& words)>;

    // The first call also registers the manager with the save record's holder and reads the counts.
    static HintManager* getInstance();
    // Waits for the running searches, unregisters and drops the manager; their answers are then dropped.
    static void resetInstance();

    void refreshGameData() override;
    int count(HintType type) const;
    int bonusCount(HintType type) const;
    // n may be negative; the count is written into the save record (stored with its next save).
    void addHints(HintType type, int n);
    // Spends a bonus hint first, else an owned one; false when neither is left.
    bool useHint(HintType type);
    void spendBonusHint(HintType type);
    // The bonus counts of the level from the worn set.
    void resetBonusHints();
    // Searches on a thread of its own; done gets the words on the main thread.
    void wordsHint(WordHintType type, int n, const std::vector<std::string>& letters,
                   const std::vector<std::string>& boardLetters, WordsCallback done);

    int getRunningSearches() const { return runningSearches; }
    size_t getSearchThreadCount() const { return searchThreads.size(); }

  private:
    HintManager() = default;
    ~HintManager();

    std::map<HintType, int> hintCounts;
    std::map<HintType, int> bonusHintCounts;
    std::vector<std::thread> searchThreads;
    int runningSearches = 0;
    // Answers posted by the workers reach the manager only while this lives.
    std::shared_ptr<HintManager*> self = std::make_shared<HintManager*>(this);
};
