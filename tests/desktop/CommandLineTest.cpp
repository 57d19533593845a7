/*
 * Pins down how the desktop player reads its arguments and where it keeps its data when told
 * nothing. Parsing gives back options together with an error text, and an empty error means
 * success, so the tests look at the error before they trust the options. The default folder is
 * worked out from two environment values passed in as arguments, which lets the test try
 * combinations without touching the real environment.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(CommandLine, DefaultsWithNoArguments) {
    ParsedCommandLine parsed = parseCommandLine({});
    EXPECT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.options.frameWidth, 640);
    EXPECT_EQ(parsed.options.frameHeight, 960);
    EXPECT_FALSE(parsed.options.headless);
    // The frame limit and the safe area have no default value; they test as false until an option
    // sets them.
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_FALSE(parsed.options.safeArea);
}

// A value may follow as the next argument or after an equals sign; the list mixes both forms and
// ends with flags that take no value.
TEST(CommandLine, EveryOptionInBothSpellings) {
    ParsedCommandLine parsed =
        parseCommandLine({"--frame-size", "1080x1920", "--safe-area=0,40,1080,1800", "--data-dir", "/tmp/q",
                          "--language=ru", "--seed", "42", "--headless", "--frames=120", "--screenshot",
                          "out.png", "--autoplay", "--offline", "--help"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const PlayerOptions& o = parsed.options;
    EXPECT_EQ(o.frameWidth, 1080);
    EXPECT_EQ(o.frameHeight, 1920);
    EXPECT_EQ(o.safeArea, engine::Rect(0, 40, 1080, 1800));
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless && o.autoplay && o.offline && o.help);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "out.png");
}

// Each row breaks one rule: an unknown name, a value that is absent or empty, trailing characters,
// a negative number, a wrong count of parts, a value given to a flag, or an argument that is no
// option. "0x5" has the right form for a frame size but a width of zero.
TEST(CommandLine, RejectsUnknownOptionsMissingAndMalformedValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--frame-size", "640"},
        {"--frame-size", "0x5"},
        {"--frame-size", "1x2x3"},
        {"--safe-area", "1,2,3"},
        {"--safe-area", "1,2,-3,4"},
        {"--seed", "abc"},
        {"--headless=yes"},
        {"--data-dir="},
        {"stray"},
    };
    for (const auto& arguments : bad) {
        EXPECT_FALSE(parseCommandLine(arguments).error.empty()) << arguments[0];
    }
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
    EXPECT_EQ(defaultDataDir("/x/data", "/home/a"), "/x/data/quillmoor/");
    // A slash at the end of the XDG folder must not be doubled.
    EXPECT_EQ(defaultDataDir("/x/data/", "/home/a"), "/x/data/quillmoor/");
    EXPECT_EQ(defaultDataDir("relative", "/home/a"),
              "/home/a/.local/share/quillmoor/");  // XDG wants absolute
    EXPECT_EQ(defaultDataDir(nullptr, "/home/a"), "/home/a/.local/share/quillmoor/");
    // With neither variable set, the folder is relative to the working directory.
    EXPECT_EQ(defaultDataDir(nullptr, nullptr), "./quillmoor/");
}

}  // namespace
}  // namespace quillmoor
