// Builds one language's word database from a word list and a frequency list.
// Usage: dictionary_builder --language CODE --words FILE [--hunspell] --popular FILE --output FILE.db

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "DatabaseWriter.h"
#include "Language.h"
#include "WordSources.h"
#include "WordTable.h"

namespace {

struct Options {
    std::string language;
    std::string words;
    std::string popular;
    std::string output;
    dictionary::ListFormat wordsFormat = dictionary::ListFormat::plain;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--hunspell") {
            options.wordsFormat = dictionary::ListFormat::hunspell;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (flag == "--language") {
            options.language = value;
        } else if (flag == "--words") {
            options.words = value;
        } else if (flag == "--popular") {
            options.popular = value;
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
                     "usage: %s --language CODE --words FILE [--hunspell] --popular FILE --output FILE.db\n",
                     argv[0]);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    auto language = dictionary::findLanguage(options.language);
    if (!language) {
        std::fprintf(stderr, "unknown language: %s\n", options.language.c_str());
        return 1;
    }
    const auto words = dictionary::readWordList(options.words, options.wordsFormat);
    const auto popular = dictionary::readWordList(options.popular, dictionary::ListFormat::plain);
    if (!words || !popular) {
        std::fprintf(stderr, "cannot read %s\n", (!words ? options.words : options.popular).c_str());
        return 1;
    }

    const auto allRows = dictionary::buildWordRows(*language, *words, *popular);
    language->alphabet = dictionary::lettersInUse(*language, allRows);
    const auto rows = dictionary::rowsSpelledWith(allRows, language->alphabet);
    const auto letters = dictionary::buildLetterRows(*language, rows);
    if (auto error = dictionary::writeDatabase(options.output, rows, letters); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", options.output.c_str(), error.c_str());
        return 1;
    }

    size_t popularCount = 0;
    for (const auto& row : rows)
        popularCount += row.popular ? 1 : 0;
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %zu words, %zu popular, %.2f s\n", options.language.c_str(), rows.size(), popularCount,
                elapsed);
    return 0;
}
