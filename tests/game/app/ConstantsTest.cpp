/*
 * Checks how the view's resolution policy and content scale follow from the frame size, and
 * compares the game's constants with literal copies. The frames run as a parameterised suite, one
 * test per size, while the constants share a single test.
 */
#include <gtest/gtest.h>

#include "game/app/Constants.h"
#include "game/app/ViewSetup.h"

namespace {

struct FrameCase {
    float width;
    float height;
    ViewResolutionPolicy policy;
    float contentScale;
};

// Found by GoogleTest when it prints a parameter, so a failing frame shows as 1080x1920.
void PrintTo(const FrameCase& frame, std::ostream* out) {
    *out << frame.width << "x" << frame.height;
}

class ViewSetupTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ViewSetupTest, PolicyAndContentScaleFollowTheFrame) {
    const FrameCase& frame = GetParam();
    EXPECT_EQ(viewResolutionPolicy({frame.width, frame.height}), frame.policy);
    EXPECT_FLOAT_EQ(viewContentScaleFactor({frame.width, frame.height}), frame.contentScale);
}

// Height over width separates the policies: 1024 / 768 is about 1.33 and fixes the height, 480 /
// 320 is 1.5 and fixes the width. Shape does not settle the scale, since 240 x 320 and 768 x 1024
// share one shape but expect 1 and 2.1333334.
INSTANTIATE_TEST_SUITE_P(
    Frames, ViewSetupTest,
    ::testing::Values(FrameCase{1080, 1920, ViewResolutionPolicy::fixedWidth, 4.2666667f},
                      FrameCase{768, 1024, ViewResolutionPolicy::fixedHeight, 2.1333334f},
                      FrameCase{320, 480, ViewResolutionPolicy::fixedWidth, 1.0f},
                      FrameCase{480, 800, ViewResolutionPolicy::fixedWidth, 2.1333334f},
                      FrameCase{640, 960, ViewResolutionPolicy::fixedWidth, 2.1333334f},
                      FrameCase{1536, 2048, ViewResolutionPolicy::fixedHeight, 4.2666667f},
                      FrameCase{1920, 1080, ViewResolutionPolicy::fixedHeight, 4.2666667f},
                      FrameCase{240, 320, ViewResolutionPolicy::fixedHeight, 1.0f}));

// The expected values are repeated here, so a deliberate change of a constant must be made in both
// places.
TEST(ConstantsTest, ObjectValuesAreBuiltBeforeUse) {
    EXPECT_EQ(FONT::BANGERS, "fonts/Bangers.ttf");
    EXPECT_EQ(ANIMATON::APPEAR_SCALES, (std::vector<float>{1.2f, 0.8f, 1.0f}));
    EXPECT_EQ(COLOR::TEXT_SHADOW, engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(COLOR::BACKGROUND_TOP, engine::Color4B(30, 115, 244, 255));
    EXPECT_EQ(COLOR::BACKGROUND_BOTTOM, engine::Color4B(11, 51, 153, 255));
    EXPECT_EQ(COLOR::GAME_NODE_SHADOW, engine::Color4F(0, 0, 0, 0.3f));
    EXPECT_EQ(POS::HOME_TITLE, engine::Vec2(0.5f, 0.805f));
    EXPECT_EQ(POS::HOME_CHARACTER, engine::Vec2(0.4f, 0.3f));
    EXPECT_EQ(GAME_PLAY_CONFIG::TILE_ARMOR_LEVELS, (std::vector<int>{100, 500}));
    EXPECT_EQ(GAME_PLAY_CONFIG::TRASH_ARMOR_LEVELS, (std::vector<int>{50, 100}));
}

}  // namespace
