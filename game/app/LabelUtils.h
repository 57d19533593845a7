#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.h"

// The game's text shadow: COLOR::TEXT_SHADOW at (2, -2), no blur.
void labelEnableGameShadow(engine::Label* label);
// A game-font label styled for the game's usual look: shadow, centred, white.
engine::Label* labelCreateShadowed(const std::string& text, float size);

// Lowers the label's font size until its text is at most `width` points wide; a text that fits keeps its
// size. The font size, unlike a scale, outlasts a button's press zoom.
void labelFitWidth(engine::Label* label, float width);

// Lowers the label's font size until its wrapped text is at most `height` points high; a text that fits keeps
// its size.
void labelFitHeight(engine::Label* label, float height);

// The big title of the loading and home screens, empty: size 50, shadow, black outline, centred, white.
engine::Label* lableCreateHomeTitleLabel();

// After the delay, shows each text in turn, one every duration / count seconds; the last at delay +
// duration. An empty list only waits.
void labelAnimateChanging(engine::Label* label, const std::vector<std::string>& texts, float duration,
                          float delay);
