// Looking entered words up in a downloaded list of 100,000 words, as the dictionary does for every word it
// does not know.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "game/words/CloudWordsManager.h"
#include "game/words/NetworkManager.h"

namespace {

constexpr int kListWords = 100000;

// A cached list of random words of 3 to 10 letters, half of them Cyrillic, loaded as at an offline launch.
class CachedList {
  public:
    // mkdtemp() replaces the X's of the pattern in place, so the string then holds the real path.
    // The store is closed after the writable path has changed, so that one opened under an earlier
    // path is not carried on.
    CachedList() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-cloud-bench-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::FileUtils::instance().setWritablePath(directory_ + "/");
        engine::KeyValueStore::closeInstance();

        // The fixed seed gives the same list in each run.
        std::mt19937 random(11);
        std::string text;
        for (int i = 0; i < kListWords; ++i) {
            // The remainder is 0 to 7, which gives the lengths 3 to 10.
            const int length = 3 + static_cast<int>(random() % 8);
            for (int letter = 0; letter < length; ++letter) {
                if (i % 2 == 0)
                    text += static_cast<char>('a' + random() % 26);
                else
                    text += std::string("\xd0") + static_cast<char>(0xb0 + random() % 16);
            }
            text += '\n';
        }
        // Stands at the very end of the file, and it is the word that the joker benchmark's
        // "zz**zz" fits.
        text += "zzzzzz\n";
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the manager loads it.
        std::ofstream(directory_ + "/en_words.txt", std::ios::binary) << text;

        NetworkManager::getInstance()->setAddresses({});
        CloudWordsManager::resetInstance();
        CloudWordsManager::getInstance()->reloadIfNeeded();
        // Construction goes on only once the count of open requests is zero; draining the
        // main-thread queue here runs the work that has been posted to it.
        while (CloudWordsManager::getInstance()->requestsInFlight() > 0)
            engine::MainThreadQueue::instance().drain();
    }
    // The manager and the store are let go before their folder is removed. The error code keeps
    // remove_all() from throwing out of a destructor.
    ~CachedList() {
        CloudWordsManager::resetInstance();
        engine::KeyValueStore::closeInstance();
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }

  private:
    std::string directory_;
};

// The list is built before the timed loop and removed after it, so neither is measured.
void BM_CheckWordNotInTheList(benchmark::State& state) {
    CachedList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudWordsManager::getInstance()->checkWord(Language::en, "qqqqqq"));
}
BENCHMARK(BM_CheckWordNotInTheList)->Unit(benchmark::kMicrosecond);

void BM_CheckWordWithJokersMatchingTheLastWord(benchmark::State& state) {
    CachedList list;
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudWordsManager::getInstance()->checkWord(Language::en, "zz**zz"));
}
BENCHMARK(BM_CheckWordWithJokersMatchingTheLastWord)->Unit(benchmark::kMicrosecond);

}  // namespace
