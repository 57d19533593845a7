// Builds one language's word database from a word list and a frequency list; the words of the never-popular
// lists (JSON arrays of strings) stay words but are never popular.
// Usage: dictionary_builder --language CODE --words FILE [--hunspell] --popular FILE
//            [--never-popular FILE]... --output FILE.db

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DatabaseWriter.h"
#include "Language.h"
#include "WordSources.h"
#include "WordTable.h"

namespace {

// An empty string means the option was not given, which is how parse finds a missing required one.
struct Options {
    std::string language;
    std::string words;
    std::string popular;
    std::string output;
    std::vector<std::string> neverPopular;
    dictionary::ListFormat wordsFormat = dictionary::ListFormat::plain;
};

// Returns false for an unknown flag, a flag without its value or a missing required option. A
// repeated option overwrites the earlier value, except --never-popular, which collects them all.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // The one flag without a value, so it is handled before the check that another argument
        // follows.
        if (flag == "--hunspell") {
            options.wordsFormat = dictionary::ListFormat::hunspell;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        // The next argument is taken as the value whatever it looks like: "--words --hunspell"
        // reads a file named "--hunspell".
        const std::string value = argv[++i];
        if (flag == "--language") {
            options.language = value;
        } else if (flag == "--words") {
            options.words = value;
        } else if (flag == "--popular") {
            options.popular = value;
        } else if (flag == "--never-popular") {
            options.neverPopular.push_back(value);
        } else if (flag == "--output") {
            options.output = value;
        } else {
            return false;
        }
    }
    return !options.language.empty() && !options.words.empty() && !options.popular.empty() &&
           !options.output.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --language CODE --words FILE [--hunspell] --popular FILE "
                     "[--never-popular FILE]... --output FILE.db\n",
                     argv[0]);
        // Exit code 2 means a wrong command line; the failures below return 1.
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    // Not const, because the alphabet is narrowed further down.
    auto language = dictionary::findLanguage(options.language);
    if (!language) {
        std::fprintf(stderr, "unknown language: %s\n", options.language.c_str());
        return 1;
    }
    const auto words = dictionary::readWordList(options.words, options.wordsFormat);
    // --hunspell applies to the word list alone; the frequency list is read one word a line.
    const auto popular = dictionary::readWordList(options.popular, dictionary::ListFormat::plain);
    if (!words || !popular) {
        // When both lists fail, only the word list is named.
        std::fprintf(stderr, "cannot read %s\n", (!words ? options.words : options.popular).c_str());
        return 1;
    }
    std::vector<std::string> neverPopular;
    for (const auto& path : options.neverPopular) {
        const auto listed = dictionary::readWordList(path, dictionary::ListFormat::jsonArray);
        if (!listed) {
            std::fprintf(stderr, "cannot read %s as a JSON array of strings\n", path.c_str());
            return 1;
        }
        // The files are merged into one list. Words repeated between them do no harm, because
        // buildWordRows gathers them in a set.
        neverPopular.insert(neverPopular.end(), listed->begin(), listed->end());
    }

    const auto table = dictionary::buildWordRows(*language, *words, *popular, neverPopular);
    // The order of these steps matters. Words are first normalised against the full alphabet,
    // because the popular ones decide which letters stay. The alphabet is then narrowed, words
    // using a dropped letter are removed, and only then are the letters measured, so both tables
    // written below agree on the same letters.
    language->alphabet = dictionary::lettersInUse(*language, table.rows);
    const auto rows = dictionary::rowsSpelledWith(table.rows, language->alphabet);
    const auto letters = dictionary::buildLetterRows(*language, rows);
    // An empty string means the database was written.
    if (auto error = dictionary::writeDatabase(options.output, rows, letters); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", options.output.c_str(), error.c_str());
        return 1;
    }

    // Counted after the filtering, so it describes the rows written. The kept-off count was taken
    // earlier and can include words that the filtering then removed.
    size_t popularCount = 0;
    for (const auto& row : rows)
        popularCount += row.popular ? 1 : 0;
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The time runs from before the language lookup, so it covers reading the lists as well as
    // writing the database.
    std::printf("%s: %zu words, %zu popular, %zu kept off the popular words, %.2f s\n",
                options.language.c_str(), rows.size(), popularCount, table.keptOffPopular, elapsed);
    return 0;
}
