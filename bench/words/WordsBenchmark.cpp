// Dictionary and letter-supply timings on the built word databases.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unordered_set>

#include "bench/support/BenchDirectory.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "game/app/StringUtils.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/LettersManager.h"

namespace {

// The position in this array is the first benchmark argument: state.range(0) of 0 picks ru and 5
// picks de. The registration helpers below count to 6 by hand, so a change in length has to be
// made there too.
const Language languages[] = {Language::ru, Language::en, Language::es,
                              Language::pt, Language::fr, Language::de};

// The static directory is made on the first call and shared by every benchmark of the process,
// until static objects are destroyed at exit.
std::string benchWritableDirectory() {
    static BenchDirectory directory("qm-words-bench");
    return directory.path + "/";
}

// Opens the language's built database; false (with the reason given to the state) when it was not built.
bool openLanguage(benchmark::State& state, Language language) {
    std::string asset = std::string(QM_BUILT_ASSETS_DIR) + "/database/" + languageDataBaseFileName(language);
    if (!std::filesystem::exists(asset)) {
        state.SkipWithError(("word database not built: " + asset).c_str());
        return false;
    }
    // setupLanguage() takes no arguments, so the resource root, the writable folder and the
    // language are all put in place before it is called.
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(QM_BUILT_ASSETS_DIR);
    files.setWritablePath(benchWritableDirectory());
    LanguageManager::getInstance()->setLanguage(language, LanguagePart::game);
    DatabaseManager::getInstance()->setupLanguage();
    state.SetLabel(languageCode(language));
    return DatabaseManager::getInstance()->isOpen();
}

// Runs the call once per iteration and reports the median, p95 and p99 of the single calls.
template <typename Call>
void timeEachCall(benchmark::State& state, Call call) {
    // The call gets a running index from 0, which callers wrap with a modulo to walk their
    // samples. Storing a sample happens after the second clock reading, so it is left out of the
    // percentiles, though the library's own time per iteration includes it.
    std::vector<double> microseconds;
    size_t index = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        call(index++);
        auto end = std::chrono::steady_clock::now();
        microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    // Takes the sorted sample at p times the count, cut to a whole index and held to the last one:
    // 5000 samples give indexes 2500, 4750 and 4950. It needs at least one sample, because size()
    // - 1 wraps around on an empty vector; the benchmarks that come here are registered with 200
    // iterations or more.
    auto percentile = [&microseconds](double p) {
        return microseconds[std::min(microseconds.size() - 1, static_cast<size_t>(p * microseconds.size()))];
    };
    state.counters["p50_us"] = percentile(0.50);
    state.counters["p95_us"] = percentile(0.95);
    state.counters["p99_us"] = percentile(0.99);
}

// The database picks the words at random, so they differ from run to run and are not governed by
// the seed in fullBoard(). A table with fewer words than count gives a shorter list, which is why
// callers wrap by words.size().
std::vector<std::string> sampleWords(size_t count) {
    return DatabaseManager::getInstance()->execute("SELECT word FROM words ORDER BY RANDOM() LIMIT ?",
                                                   {static_cast<int>(count)});
}

// The values are the second argument of CheckWordJoker, cast straight from state.range(1). The
// registration loop runs from first to firstAndLast, so a new place belongs between those two.
enum JokerPlace { first, middle, last, firstAndLast };

// Works on symbols and not on bytes, so a letter of several bytes is replaced whole by a single
// '*'. "house" becomes "ho*se" for middle (5 / 2 = index 2) and "*ous*" for firstAndLast. The word
// must not be empty, since front() and back() are taken unchecked.
std::string withJoker(const std::string& word, JokerPlace place) {
    std::vector<std::string> symbols = stringSplitOnSymbols(word);
    if (place == first || place == firstAndLast)
        symbols.front().assign(1, '*');
    if (place == middle)
        symbols[symbols.size() / 2].assign(1, '*');
    if (place == last || place == firstAndLast)
        symbols.back().assign(1, '*');
    return stringsJoin(symbols, "");
}

// A full board of 60 letters from the letter supply, as a level deals them.
std::vector<std::string> fullBoard() {
    // Seeding and resetting come before the first draw, so each call starts from the same random
    // state and an unused supply. The supply is a shared singleton and still counts these 60
    // letters as dealt when the function returns.
    engine::Random::seed(7);
    LettersManager* supply = LettersManager::getInstance();
    supply->reset();
    std::vector<std::string> board;
    for (int i = 0; i < 60; ++i)
        board.push_back(supply->getLetter());
    return board;
}

void CheckWord(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    // Sampling stays outside the timing. The 5000 registered iterations match the sample size, so
    // with a large enough table each sampled word is asked for once.
    std::vector<std::string> words = sampleWords(5000);
    timeEachCall(state, [&](size_t i) {
        benchmark::DoNotOptimize(DatabaseManager::getInstance()->checkWord(words[i % words.size()]));
    });
}

void CheckWordJoker(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    std::vector<std::string> words = sampleWords(500);
    // The jokers are put in before timing starts, so only the lookup is measured. At 300
    // iterations just the first 300 of up to 500 patterns are used.
    for (std::string& word : words)
        word = withJoker(word, static_cast<JokerPlace>(state.range(1)));
    timeEachCall(state, [&](size_t i) {
        benchmark::DoNotOptimize(DatabaseManager::getInstance()->checkWord(words[i % words.size()]));
    });
}

// The same words held in memory: an exact lookup, and a joker tried with every letter of the alphabet.
void HashSetLookup(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    std::vector<std::string> all = DatabaseManager::getInstance()->execute("SELECT word FROM words");
    std::unordered_set<std::string> set(all.begin(), all.end());
    std::vector<std::string> words = sampleWords(5000);
    // The sample comes from the same table as the set, so each lookup is a hit; misses are not
    // measured here.
    timeEachCall(state, [&](size_t i) { benchmark::DoNotOptimize(set.find(words[i % words.size()])); });
}

// An in-memory counterpart to CheckWordJoker with the joker in first place: the rest of the word
// is completed with one letter after another until the set knows the result.
void HashSetFirstLetterJoker(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    std::vector<std::string> all = DatabaseManager::getInstance()->execute("SELECT word FROM words");
    std::unordered_set<std::string> set(all.begin(), all.end());
    std::vector<std::string> alphabet = DatabaseManager::getInstance()->getRankedLetters();
    std::vector<std::string> rests;
    // withJoker() turns the first letter into a one-byte '*', so substr(1) cuts off exactly that
    // letter however many bytes it had: "слово" becomes "*лово" and then "лово".
    for (const std::string& word : sampleWords(500))
        rests.push_back(withJoker(word, first).substr(1));
    timeEachCall(state, [&](size_t i) {
        const std::string& rest = rests[i % rests.size()];
        // Letters are tried in ranked order and the loop stops at the first hit, so the cost of a
        // word depends on how early a fitting letter comes.
        for (const std::string& letter : alphabet) {
            if (set.count(letter + rest))
                break;
        }
    });
}

// The values are the second argument of HintQuery. everyLanguageAndShape() loops from minLength to
// firstLetter, so these two must stay the ends of the list.
enum HintShape { minLength, length, containLetter, containMultiLetters, firstLetter };

// The board and the letters asked for are prepared once, and every iteration then repeats the same
// query. The spread between the percentiles therefore comes from timing and not from differing
// input.
void HintQuery(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    auto shape = static_cast<HintShape>(state.range(1));
    DatabaseManager* dictionary = DatabaseManager::getInstance();
    std::vector<std::string> board = fullBoard();
    std::vector<std::string> ranked = dictionary->getRankedLetters();
    // Letters a task would ask for: a rarer half of the alphabet, and two groups of three.
    std::vector<std::string> letters(ranked.begin() + static_cast<long>(ranked.size() / 2), ranked.end());
    // The "|" entry divides the two groups. The highest index used is 9, so the language needs at
    // least ten ranked letters.
    std::vector<std::string> groups = {ranked[1], ranked[4], ranked[7], "|", ranked[2], ranked[5], ranked[9]};
    timeEachCall(state, [&](size_t) {
        switch (shape) {
            case minLength:
                benchmark::DoNotOptimize(dictionary->wordsMinLength(3, board));
                break;
            case length:
                benchmark::DoNotOptimize(dictionary->wordsLength(6, board));
                break;
            case containLetter:
                benchmark::DoNotOptimize(dictionary->wordsContainLetter(letters, board));
                break;
            case containMultiLetters:
                benchmark::DoNotOptimize(dictionary->wordsContainMultiLetters(groups, 2, board));
                break;
            case firstLetter:
                benchmark::DoNotOptimize(dictionary->wordsFirstLetter(letters, board));
                break;
        }
    });
}

// Continues with the supply as fullBoard() left it, with 60 letters dealt. It reports the
// library's average per round and no percentiles, as it does not go through timeEachCall().
void GetLetterFullBoard(benchmark::State& state) {
    Language language = languages[state.range(0)];
    if (!openLanguage(state, language))
        return;
    std::vector<std::string> board = fullBoard();
    LettersManager* supply = LettersManager::getInstance();
    // Each round takes one tile off the full board and deals its replacement, as a refill does.
    size_t index = 0;
    for (auto _ : state) {
        // The removal is reported before the next letter is drawn, so the supply chooses with 59
        // tiles out and is back at 60 after each round.
        supply->removedLetter(board[index]);
        board[index] = supply->getLetter();
        // Walks the board from 0 to 59 and starts over, so the tiles are replaced in turn.
        index = (index + 1) % board.size();
    }
}

// Passes the indexes 0 to 5 of the languages array.
void everyLanguage(benchmark::internal::Benchmark* benchmark) {
    for (int i = 0; i < 6; ++i)
        benchmark->Arg(i);
}

// Registers 6 x 4 = 24 runs. The language comes first and the joker place second, matching
// range(0) and range(1) in the benchmark.
void everyLanguageAndJokerPlace(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"language", "joker"});
    for (int i = 0; i < 6; ++i) {
        for (int place = first; place <= firstAndLast; ++place)
            benchmark->Args({i, place});
    }
}

// Registers 6 x 5 = 30 runs, in the same argument order that HintQuery reads.
void everyLanguageAndShape(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"language", "shape"});
    for (int i = 0; i < 6; ++i) {
        for (int shape = minLength; shape <= firstLetter; ++shape)
            benchmark->Args({i, shape});
    }
}

}  // namespace

// The iteration count is the size of the word sample, and it is the same for the database and the
// in-memory lookup, so their percentiles rest on equally many calls.
BENCHMARK(CheckWord)->Apply(everyLanguage)->Iterations(5000);
BENCHMARK(HashSetLookup)->Apply(everyLanguage)->Iterations(5000);
// joker: 0 first letter, 1 middle letter, 2 last letter, 3 first and last letters.
BENCHMARK(CheckWordJoker)->Apply(everyLanguageAndJokerPlace)->Iterations(300);
// Has the same count as CheckWordJoker and is best compared with its runs for joker 0.
BENCHMARK(HashSetFirstLetterJoker)->Apply(everyLanguage)->Iterations(300);
BENCHMARK(HintQuery)->Apply(everyLanguageAndShape)->Iterations(200);
// No fixed count here: the library chooses the number of rounds itself.
BENCHMARK(GetLetterFullBoard)->Apply(everyLanguage);
