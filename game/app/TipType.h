#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "game/app/SoundType.h"

#include <string>

// How a tip balloon treats the screen under it.
enum class TipType : int {
    plain = 0,     // touches pass through, no dimming
    error = 1,     // touches swallowed, screen dimmed
    gamePlay = 2,  // touches swallowed, screen dimmed
};

bool tipTypeSwallowTouches(TipType type);
engine::Color4B tipTypeBackgroundColor(TipType type);
// The sound played when the tip appears; none outside the three types.
SoundType tipTypeMoveSoundType(TipType type);

// One tip of a chain: its localised text and the world point it refers to ((0, 0) for none).
struct TextTipData {
    std::string text;
    engine::Vec2 worldPosition;
};
