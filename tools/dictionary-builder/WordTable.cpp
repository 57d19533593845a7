/*
 * Turns raw word lists into table rows and measures the letters over the popular ones. Normalising
 * puts the word, frequency and never-popular lists into one form, so they can be matched by plain
 * set lookups. The letters in use are then found from the popular rows, rows with other letters
 * are dropped, and the rest are ranked by letter. The letter ranking walks the language's
 * alphabet, so the alphabet should already be narrowed to the letters of the rows; otherwise the
 * frequencies would not match the rows listed.
 */
#include "WordTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "Utf8.h"

namespace dictionary {
namespace {

// An entry that is not valid UTF-8 is treated like one that is no game word: it is skipped and the
// build goes on.
std::optional<std::u32string> normalise(const Language& language, const std::string& entry,
                                        Capitals capitals) {
    auto decoded = decodeUtf8(entry);
    if (!decoded)
        return std::nullopt;
    return normaliseWord(language, *decoded, capitals);
}

// Ranks 1..n by falling count; equal counts keep alphabet order so the result does not depend on hashing.
std::map<char32_t, int> ranksByCount(const std::u32string& letters, const std::map<char32_t, long>& counts) {
    std::vector<char32_t> order(letters.begin(), letters.end());
    // Counts a 5, b 9, c 5 give b rank 1, a rank 2 and c rank 3. Every letter needs an entry in
    // counts, even a zero, because at() throws on a missing key.
    std::stable_sort(order.begin(), order.end(),
                     [&](char32_t a, char32_t b) { return counts.at(a) > counts.at(b); });
    std::map<char32_t, int> ranks;
    for (size_t i = 0; i < order.size(); ++i)
        ranks[order[i]] = static_cast<int>(i) + 1;
    return ranks;
}

}  // namespace

WordRows buildWordRows(const Language& language, const std::vector<std::string>& words,
                       const std::vector<std::string>& commonestFirst,
                       const std::vector<std::string>& neverPopular) {
    std::unordered_set<std::u32string> known;
    std::vector<std::u32string> listOrder;
    for (const auto& entry : words) {
        auto word = normalise(language, entry, Capitals::dropProperNames);
        // The set finds repeats, including entries that differ only before folding, while the
        // vector keeps the order of first appearance that the set would lose.
        if (word && known.insert(*word).second)
            listOrder.push_back(std::move(*word));
    }
    std::unordered_set<std::u32string> unfit;
    for (const auto& entry : neverPopular) {
        if (auto word = normalise(language, entry, Capitals::lowerAll))
            unfit.insert(std::move(*word));
    }

    WordRows table;
    std::unordered_set<std::u32string> popular;
    // A set, so that a word repeated in the frequency list is counted once.
    std::unordered_set<std::u32string> keptOff;
    for (const auto& entry : commonestFirst) {
        auto word = normalise(language, entry, Capitals::lowerAll);
        // The frequency list only promotes words already in the word list; it cannot add any.
        if (!word || known.count(*word) == 0)
            continue;
        if (unfit.count(*word) > 0)
            keptOff.insert(*word);
        else if (popular.insert(*word).second)
            table.rows.push_back({*word, true});
    }
    // Words kept off the popular ones land here too, since they were never put in the popular set.
    for (auto& word : listOrder) {
        if (popular.count(word) == 0)
            table.rows.push_back({std::move(word), false});
    }
    table.keptOffPopular = keptOff.size();
    return table;
}

std::u32string lettersInUse(const Language& language, const std::vector<WordRow>& rows) {
    std::map<char32_t, long> wordsWith;
    for (const auto& row : rows) {
        if (!row.popular)
            continue;
        // The set counts a word once per letter: "banana" adds one to a, not three.
        const std::set<char32_t> letters(row.word.begin(), row.word.end());
        for (char32_t letter : letters)
            ++wordsWith[letter];
    }
    std::u32string kept;
    // Walking the alphabet, not the map, keeps alphabet order. A letter that no popular word uses
    // reads as zero and is left out.
    for (char32_t letter : language.alphabet) {
        if (wordsWith[letter] >= minimumPopularWords)
            kept.push_back(letter);
    }
    return kept;
}

std::vector<WordRow> rowsSpelledWith(std::vector<WordRow> rows, const std::u32string& letters) {
    // If no letter is in use, every non-empty word is dropped.
    std::erase_if(rows, [&](const WordRow& row) {
        return row.word.find_first_not_of(letters) != std::u32string::npos;
    });
    return rows;
}

std::vector<LetterRow> buildLetterRows(const Language& language, const std::vector<WordRow>& rows) {
    std::map<char32_t, long> occurrences;
    std::map<char32_t, long> firsts;
    // Letters that never occur need a zero entry too, or the at() lookups below would throw.
    for (char32_t letter : language.alphabet)
        occurrences[letter] = firsts[letter] = 0;
    long total = 0;
    for (const auto& row : rows) {
        if (!row.popular)
            continue;
        for (char32_t letter : row.word)
            ++occurrences[letter];
        // front() needs a non-empty word; the minimum length set by normalisation provides for
        // that.
        ++firsts[row.word.front()];
        total += static_cast<long>(row.word.size());
    }

    const auto ranks = ranksByCount(language.alphabet, occurrences);
    const auto firstRanks = ranksByCount(language.alphabet, firsts);
    std::vector<LetterRow> letters;
    for (char32_t letter : language.alphabet) {
        LetterRow row;
        row.letter = letter;
        row.rank = ranks.at(letter);
        // A letter that begins 9 popular words gets 99, one that begins 10 keeps its rank. Letters
        // below the minimum sort last, so the remaining ranks still run from 1 without gaps.
        row.rankAsFirst = firsts.at(letter) >= minimumPopularWords ? firstRanks.at(letter) : cannotBeginRank;
        // The share of all letters in popular words: 50 of 400 gives 0.125. Without popular words
        // the total is zero and the division is avoided.
        row.freq = total > 0 ? static_cast<double>(occurrences.at(letter)) / static_cast<double>(total) : 0.0;
        letters.push_back(row);
    }
    // No two letters share a rank, so an unstable sort still gives one fixed order.
    std::sort(letters.begin(), letters.end(),
              [](const LetterRow& a, const LetterRow& b) { return a.rank < b.rank; });
    return letters;
}

}  // namespace dictionary
