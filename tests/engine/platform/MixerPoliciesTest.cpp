/*
 * Tests the rules that decide which sound is heard, without playing one. PlayMerger is given the
 * times by hand, so its window can be checked at the exact edge; the variant search runs on files
 * in a temporary folder, and the picker is judged over many picks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlayMerger.h"
#include "engine/platform/SoundVariants.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

TEST(PlayMerger, APlayJoinsTheLastPlayOfItsFileWithinTheWindow) {
    PlayMerger merger;
    EXPECT_EQ(merger.joining("thud.ogg", 1000), -1);
    merger.started("thud.ogg", 7, 1000);
    // The window is 50 wide with its end left out: 1049 is 49 after the start and joins play 7,
    // while 1050 is too late.
    const std::vector<std::tuple<std::string, int64_t, int>> cases = {
        {"thud.ogg", 1000, 7},  {"thud.ogg", 1049, 7}, {"thud.ogg", 1050, -1},
        {"tick.ogg", 1010, -1}, {"thud.ogg", 990, -1},  // the clock went back
    };
    for (const auto& [file, now, joined] : cases)
        EXPECT_EQ(merger.joining(file, now), joined) << file << " at " << now;

    // The window runs from the last play let through, so a steady stream is thinned, not swallowed.
    merger.started("thud.ogg", 8, 1060);
    // 1100 is 40 after the second start but 100 after the first, so the window must have moved to
    // play 8.
    EXPECT_EQ(merger.joining("thud.ogg", 1100), 8);
    merger.clear();
    EXPECT_EQ(merger.joining("thud.ogg", 1100), -1);
}

TEST(SoundVariants, FindsTheNumberedVariantsBesideAFileInOrder) {
    testing::TemporaryDirectory folder;
    // The search stops at the first missing number: tap.5 is left out because there is no tap.4,
    // and gap.3 because there is no gap.2.
    for (const char* name :
         {"tap.ogg", "tap.2.ogg", "tap.3.ogg", "tap.5.ogg", "pop.ogg", "gap.ogg", "gap.3.ogg"})
        std::ofstream(folder.file(name)) << "sound";
    // Search paths are shared by the process, so they are put back at the end.
    const auto saved = FileUtils::instance().searchPaths();
    FileUtils::instance().setSearchPaths({folder.path()});
    EXPECT_EQ(soundVariantPaths("tap.ogg"),
              (std::vector<std::string>{folder.file("tap.ogg"), folder.file("tap.2.ogg"),
                                        folder.file("tap.3.ogg")}));
    EXPECT_EQ(soundVariantPaths("pop.ogg"), std::vector<std::string>{folder.file("pop.ogg")});
    EXPECT_EQ(soundVariantPaths("gap.ogg"), std::vector<std::string>{folder.file("gap.ogg")})
        << "they count up from 2";
    EXPECT_TRUE(soundVariantPaths("missing.ogg").empty());
    FileUtils::instance().setSearchPaths(saved);
}

TEST(SoundVariants, ThePickerNeverRepeatsAVariantAndUsesThemAll) {
    VariantPicker picker;
    std::map<size_t, int> uses;
    // 99 is no valid variant, so the first pick is never taken for a repeat.
    size_t last = 99;
    for (int play = 0; play < 300; ++play) {
        const size_t variant = picker.pick(3);
        ASSERT_LT(variant, 3u);
        ASSERT_NE(variant, last) << play;
        last = variant;
        ++uses[variant];
    }
    // 300 plays over 3 variants average 100 each, so a floor of 60 leaves room for chance but
    // catches a strong leaning.
    for (const auto& [variant, count] : uses)
        EXPECT_GT(count, 60) << variant;
    // With a single variant a repeat can't be avoided, so the picker must return 0 again.
    VariantPicker single;
    EXPECT_EQ(single.pick(1), 0u);
    EXPECT_EQ(single.pick(1), 0u);
}

}  // namespace
}  // namespace engine
