#pragma once

#include <mutex>
#include <string>
#include <vector>

// A copy of the words accepted in the running attempt that word-hint workers may read while the main
// thread goes on entering words: the scene publishes after every change, readers get their own copy.
class EnteredWordsSnapshot {
  public:
    static EnteredWordsSnapshot& instance();

    // Main thread.
    void publish(const std::vector<std::string>& words);
    // Any thread.
    std::vector<std::string> words() const;

  private:
    EnteredWordsSnapshot() = default;

    mutable std::mutex mutex_;
    std::vector<std::string> words_;
};
