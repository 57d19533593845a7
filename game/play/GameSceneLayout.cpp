/*
 * Computes positions for the level screen from its size alone, touching no nodes. One function
 * places the controls for the whole scene, and the limit panel is then fitted between board and
 * right edge. The remaining helpers give offsets inside the word line, hints node and task bar.
 * The safe-area offset moves only the corner buttons, the hints node and the task bar's shown
 * place.
 */
#include "game/play/GameSceneLayout.h"

#include <algorithm>

#include "game/app/Constants.h"

namespace {

constexpr float kCornerInset = 22;
constexpr float kBoardHalfHeight = GAME::OBJECT_SIZE * GAME::ROW_COUNT / 2;
constexpr float kBoardWidth = GAME::OBJECT_SIZE * GAME::COL_COUNT;
// The board's frame shows this far round the cells.
constexpr float kBoardFrame = 2;

}  // namespace

GameSceneLayout GameSceneLayout::make(float w, float h, float safeOffsetY) {
    const float top = -safeOffsetY;
    const float bottom = safeOffsetY;
    GameSceneLayout layout;

    layout.settingsButton.shown = {kCornerInset, h - kCornerInset + top};
    layout.settingsButton.hidden = {-kCornerInset, layout.settingsButton.shown.y};
    layout.taskButton.shown = {w - kCornerInset, h - kCornerInset + top};
    layout.taskButton.hidden = {w + kCornerInset, layout.taskButton.shown.y};

    const float taskY = h <= 480 ? h - SIZE::TASK_NODE_H : h - SIZE::TASK_NODE_H - 5;
    layout.taskNode.shown = {(w - SIZE::TASK_NODE_W) / 2, taskY + top};
    layout.taskNode.hidden = {layout.taskNode.shown.x, h + 5};

    // The quarter puts x at the middle of the right-hand margin, before the shadow offset: with w
    // 480 and a board 320 wide, 440.
    layout.limitNode = {w - (w - kBoardWidth) / 4 + POS::SHADOW_OFFSET,
                        h - SIZE::TASK_NODE_H - 2 * POS::BORDER_OFFSET - GAME::OBJECT_SIZE / 2};

    // The board's top edge stays at least 5 below the task bar's hidden place.
    float boardY = h / 2;
    // The hidden place is h + 5, so this applies only when the board is taller than the scene: its
    // top then sits at h and the excess runs off the bottom.
    if (boardY + kBoardHalfHeight > layout.taskNode.hidden.y - 5)
        boardY = layout.taskNode.hidden.y - 5 - kBoardHalfHeight;
    layout.gameFieldNode = {w / 2, boardY};
    layout.wordNode = {w / 2, boardY - GAME::OBJECT_SIZE * 11 / 2 - POS::BORDER_OFFSET};

    layout.hintsNode.shown = {w - kCornerInset, kCornerInset + bottom};
    layout.hintsNode.hidden = {w + kCornerInset, layout.hintsNode.shown.y};
    layout.buyHintsButton.shown = {kCornerInset, kCornerInset + bottom};
    layout.buyHintsButton.hidden = {-kCornerInset, layout.buyHintsButton.shown.y};
    layout.moon = {45, h - 80};
    return layout;
}

LimitPanelFit limitPanelFit(float w, float preferredX, float counterWidth) {
    const float left = (w + kBoardWidth) / 2 + kBoardFrame + POS::SHADOW_OFFSET;
    const float right = w - POS::BORDER_OFFSET;
    LimitPanelFit fit;
    fit.counterScale = std::min(1.0f, (right - left) / counterWidth);
    const float half = counterWidth * fit.counterScale / 2;
    // Scaling first keeps the lower bound from passing the upper, as std::clamp requires. A
    // shrunken counter fills the gap, so preferredX no longer matters.
    fit.x = std::clamp(preferredX, left + half, right - half);
    return fit;
}

engine::Vec2 wordLineClearButtonPos(float wordBackgroundWidth) {
    return {-wordBackgroundWidth / 2 - GAME::OBJECT_SIZE / 2, 2};
}

engine::Vec2 wordLineBackspaceButtonPos(float wordBackgroundWidth) {
    return {wordBackgroundWidth / 2 + GAME::OBJECT_SIZE / 2, 2};
}

engine::Vec2 wordLineEnterButtonPos() {
    return {0, -0.95f * GAME::OBJECT_SIZE};
}

engine::Vec2 hintButtonPos(int index) {
    return {0, 39.0f * index};
}

float taskBarWidgetX(int index, int count) {
    // The step stays a third of the bar whatever the count: two widgets stand at one and two
    // thirds.
    return SIZE::TASK_NODE_W / (count + 1) + (SIZE::TASK_NODE_W / 3) * index;
}
