#include <gtest/gtest.h>

#include <string>

#include "game/play/GameSceneLayout.h"

namespace {

void expectAt(engine::Vec2 actual, float x, float y) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
}

TEST(GameSceneLayout, StandardSceneWithoutSafeArea) {
    const auto layout = GameSceneLayout::make(320, 480, 0);
    expectAt(layout.settingsButton.shown, 22, 458);
    expectAt(layout.settingsButton.hidden, -22, 458);
    expectAt(layout.taskButton.shown, 298, 458);
    expectAt(layout.taskButton.hidden, 342, 458);
    expectAt(layout.taskNode.shown, 50, 412);
    expectAt(layout.taskNode.hidden, 50, 485);
    expectAt(layout.limitNode, 293, 385);
    expectAt(layout.gameFieldNode, 160, 240);
    expectAt(layout.wordNode, 160, 48);
    expectAt(layout.hintsNode.shown, 298, 22);
    expectAt(layout.hintsNode.hidden, 342, 22);
    expectAt(layout.buyHintsButton.shown, 22, 22);
    expectAt(layout.buyHintsButton.hidden, -22, 22);
    expectAt(layout.moon, 45, 400);
}

TEST(GameSceneLayout, TallSceneWithSafeAreaInsets) {
    // 360 x 740 with the safe area starting 24 points in: top controls move down, bottom ones up, the task
    // bar drops 5 more on a screen taller than 480.
    const auto layout = GameSceneLayout::make(360, 740, 24);
    expectAt(layout.settingsButton.shown, 22, 740 - 22 - 24);
    expectAt(layout.taskButton.shown, 338, 694);
    expectAt(layout.taskNode.shown, 70, 740 - 73 - 24);
    expectAt(layout.taskNode.hidden, 70, 745);
    // A quarter of the width left beside 204 points, moved 2 right: 360 - 39 + 2 = 323, and 293 on
    // a 320-wide scene.
    expectAt(layout.limitNode, 360 - (360 - 204) / 4.0f + 2, 740 - 95);
    expectAt(layout.gameFieldNode, 180, 370);
    expectAt(layout.wordNode, 180, 370 - 192);
    expectAt(layout.hintsNode.shown, 338, 46);
    expectAt(layout.buyHintsButton.shown, 22, 46);
    expectAt(layout.buyHintsButton.hidden, -22, 46);
}

TEST(GameSceneLayout, ShortSceneLowersTheBoardUnderTheTaskBar) {
    // The board usually sits at half the height; at 320 it is 10 below the middle of 160, while at
    // 340 it is back at 170.
    EXPECT_FLOAT_EQ(GameSceneLayout::make(320, 320, 0).gameFieldNode.y, 150);
    EXPECT_FLOAT_EQ(GameSceneLayout::make(320, 340, 0).gameFieldNode.y, 170);
}

TEST(GameSceneLayout, TheWordsLeftCounterMovesInAndShrinksOnlyAsFarAsItMust) {
    // Between the board's frame, 2 round its cells, with a gap of 2, and the border offset from the edge.
    const struct {
        float w;
        float counterWidth;
        float x;
        float scale;
    } cases[] = {
        {320, 52, 290.5f, 49.0f / 52},  // both ends bound: drawn smaller, centred between them
        {320, 40, 293, 1},              // room enough at the layout's place
        {330, 52, 299, 1},              // moved in from the edge, full size
        {360, 52, 323, 1},              // untouched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " wide, counter " + std::to_string(c.counterWidth));
        const float preferred = GameSceneLayout::make(c.w, 480, 0).limitNode.x;
        const LimitPanelFit fit = limitPanelFit(c.w, preferred, c.counterWidth);
        EXPECT_FLOAT_EQ(fit.x, c.x);
        EXPECT_FLOAT_EQ(fit.counterScale, c.scale);
    }
}

TEST(GameSceneLayout, WordLineHintsAndTaskBar) {
    expectAt(wordLineClearButtonPos(180), -107, 2);
    expectAt(wordLineBackspaceButtonPos(180), 107, 2);
    expectAt(wordLineEnterButtonPos(), 0, -32.3f);
    expectAt(hintButtonPos(0), 0, 0);
    expectAt(hintButtonPos(2), 0, 78);
    EXPECT_FLOAT_EQ(taskBarWidgetX(0, 1), 110);
    // Widgets divide 220 points evenly: 220 / 3 = 73.33 for the first of two.
    EXPECT_NEAR(taskBarWidgetX(0, 2), 73.33f, 0.01f);
    EXPECT_NEAR(taskBarWidgetX(1, 2), 146.67f, 0.01f);
}

}  // namespace
