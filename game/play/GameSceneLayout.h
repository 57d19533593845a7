#pragma once

#include "engine/base/Geometry.h"

// Where the level screen's controls stand, for a scene of w x h points whose safe area starts safeOffsetY
// points above the bottom edge (top controls move down by it, bottom controls up). Positions are in the
// scene's space unless noted; a movable control has its shown and hidden place.
struct GameSceneLayout {
    struct Movable {
        engine::Vec2 shown;
        engine::Vec2 hidden;
    };

    Movable settingsButton;
    Movable taskButton;
    // The task bar's lower-left corner.
    Movable taskNode;
    engine::Vec2 limitNode;
    engine::Vec2 gameFieldNode;
    engine::Vec2 wordNode;
    Movable hintsNode;
    Movable buyHintsButton;
    engine::Vec2 moon;

    static GameSceneLayout make(float w, float h, float safeOffsetY);
};

// The words-left panel's x and its counter's scale, for a counter counterWidth wide at full size whose panel
// the layout puts at preferredX: the panel moves in, and the counter is drawn smaller, by the least that
// keeps the counter the border offset in from the right edge and clear of the board's frame.
struct LimitPanelFit {
    float x = 0;
    float counterScale = 1;
};
LimitPanelFit limitPanelFit(float w, float preferredX, float counterWidth);

// Inside the word line: the clear and backspace buttons sit beside a word background of that width.
engine::Vec2 wordLineClearButtonPos(float wordBackgroundWidth);
engine::Vec2 wordLineBackspaceButtonPos(float wordBackgroundWidth);
engine::Vec2 wordLineEnterButtonPos();
// The i-th hint button inside the hints node, from the bottom.
engine::Vec2 hintButtonPos(int index);
// The x of the i-th of n progress widgets in the task bar (their y is half the bar's height).
float taskBarWidgetX(int index, int count);
