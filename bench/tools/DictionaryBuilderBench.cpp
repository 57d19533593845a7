// One language's database from its lists to the file, as the build does it; all six must take under a minute.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "DatabaseWriter.h"
#include "Language.h"
#include "WordSources.h"
#include "WordTable.h"

namespace {

// Reading the lists is part of each timed pass; only the language lookup and the removal of the
// file fall outside the loop.
void buildDatabase(benchmark::State& state, const std::string& code, const std::string& wordList,
                   dictionary::ListFormat format, const std::string& frequencyName) {
    const auto language = dictionary::findLanguage(code);
    const std::string output = "/tmp/qm_bench_" + code + ".db";
    for (auto _ : state) {
        const auto words = dictionary::readWordList(wordList, format);
        const auto popular = dictionary::readWordList(std::string(QM_FREQUENCY_LISTS) + "/" + frequencyName,
                                                      dictionary::ListFormat::plain);
        // The language is looked up before the loop but checked here, where a skip and a break end
        // the run before any of the three is dereferenced.
        if (!language || !words || !popular) {
            state.SkipWithError("word lists are missing");
            break;
        }
        const auto rows = dictionary::buildWordRows(*language, *words, *popular).rows;
        // The letter rows are derived from the finished word rows, so the word rows have to be
        // built first.
        const auto letters = dictionary::buildLetterRows(*language, rows);
        // The writer returns its error text, and an empty one means success.
        if (!dictionary::writeDatabase(output, rows, letters).empty()) {
            state.SkipWithError("cannot write the database");
            break;
        }
        state.counters["words"] = static_cast<double>(rows.size());
    }
    // Every pass writes to the same path, so one removal is enough. It also runs after a skip,
    // when there may be no file to remove.
    std::remove(output.c_str());
}

void BM_BuildEnglishDatabase(benchmark::State& state) {
    buildDatabase(state, "en", "/usr/share/dict/american-english", dictionary::ListFormat::plain,
                  "english.txt");
}
void BM_BuildRussianDatabase(benchmark::State& state) {
    // The Russian words come from a spell checker's dictionary rather than a plain list, hence the
    // other format.
    buildDatabase(state, "ru", "/usr/share/hunspell/ru_RU.dic", dictionary::ListFormat::hunspell,
                  "russian.txt");
}
void BM_BuildPortugueseDatabase(benchmark::State& state) {
    buildDatabase(state, "pt", "/usr/share/dict/portuguese", dictionary::ListFormat::plain, "portuguese.txt");
}

// Three fixed passes each, instead of letting the library choose a count.
BENCHMARK(BM_BuildEnglishDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildRussianDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildPortugueseDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
