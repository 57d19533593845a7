// Every fuzz body replayed over its committed corpus and random variations of it, in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/game/fuzz/FuzzTargets.h"

namespace {

using Input = std::vector<uint8_t>;

// Random inputs stop at this count or at the time budget, whichever comes first, so a slow body
// gets fewer of them.
constexpr int RANDOM_INPUTS = 4000;
constexpr auto RANDOM_TIME_BUDGET = std::chrono::seconds(3);

std::vector<Input> corpus(const std::string& target) {
    std::vector<Input> inputs;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QM_FUZZ_CORPUS_DIR) + "/" + target)) {
        files.push_back(entry.path());
    }
    // Directory order is unspecified, and mutate picks seeds by index, so sorting keeps the picks
    // the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// A corpus entry with a few random byte flips, insertions, deletions and splices of JSON and text tokens.
Input mutate(const std::vector<Input>& seeds, std::mt19937& random) {
    // The null byte is built with a length because a plain "\0" literal would become an empty
    // token.
    static const std::vector<std::string> tokens = {
        "{",          "}",           "[",    "]",         ",",    ":",
        "\"",         "\\",          "%",    "%d",        "%s",   "%n",
        "null",       "1e400",       "-",    "\"level\"", "\xD0", std::string(1, '\0'),
        "\n",         "\r\n",        "*",    " ",         "ё",    "\xED\xA0\x80",
        "2147483647", "-2147483648", "true", "\n---\n"};
    // The seeds must not be empty, or the remainder divides by zero; TestBody asserts this first.
    Input input = seeds[random() % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the size, meaning the end. With 3 bytes and position 3, an
        // insertion appends, a byte change falls back to index 2 and a deletion does nothing. An
        // empty input can only grow.
        const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0:
                if (!input.empty())
                    input[std::min(at, input.size() - 1)] = static_cast<uint8_t>(random());
                break;
            case 1:
                if (at < input.size())
                    input.erase(input.begin() + static_cast<long>(at));
                break;
            case 2: {
                const std::string& token = tokens[random() % tokens.size()];
                input.insert(input.begin() + static_cast<long>(at), token.begin(), token.end());
                break;
            }
            default:
                input.insert(input.begin() + static_cast<long>(at), static_cast<uint8_t>(random()));
        }
    }
    return input;
}

// One replay test for one target, built at run time from a name and a body instead of by the TEST
// macro.
class FuzzReplayTest : public ::testing::Test {
  public:
    FuzzReplayTest(std::string target, FuzzBody body) : target_(std::move(target)), body_(body) {}

    void TestBody() override {
        const std::vector<Input> seeds = corpus(target_);
        ASSERT_FALSE(seeds.empty()) << target_;
        // The whole corpus runs first and outside the time budget, which starts only afterwards.
        for (const Input& input : seeds)
            body_(input.data(), input.size());

        // The fixed seed gives the same sequence of inputs for the same corpus; the deadline can
        // only cut it short.
        std::mt19937 random(20261227);
        const auto deadline = std::chrono::steady_clock::now() + RANDOM_TIME_BUDGET;
        for (int i = 0; i < RANDOM_INPUTS && std::chrono::steady_clock::now() < deadline; ++i) {
            const Input input = mutate(seeds, random);
            // For an empty input the pointer may be null with size 0, so a body must not read
            // through it without checking the size.
            body_(input.data(), input.size());
        }
    }

  private:
    std::string target_;
    FuzzBody body_;
};

}  // namespace

// Each body becomes the test FuzzReplayTest.<name>.
bool registerFuzzTarget(const char* name, FuzzBody body) {
    // The factory runs later, when the tests do, so it captures its own copy of the name.
    // GoogleTest owns and deletes the test it returns.
    const std::string target = name;
    ::testing::RegisterTest(
        "FuzzReplayTest", name, nullptr, nullptr, __FILE__, __LINE__,
        [target, body]() -> ::testing::Test* { return new FuzzReplayTest(target, body); });
    return true;
}
