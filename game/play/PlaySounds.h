#pragma once

#include <functional>

#include "game/app/SoundType.h"

// The board's sound effects go through here; the sound manager connects its player once it is part of the
// game, and tests record what plays.
namespace play_sounds {

using Player = std::function<void(SoundType type)>;

void play(SoundType type);
// An empty player silences the effects.
void setPlayer(Player player);

}  // namespace play_sounds
