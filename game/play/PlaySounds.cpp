/*
 * Passes sound effects to one replaceable player; until a player is set, playing does nothing.
 */
#include "game/play/PlaySounds.h"

#include <utility>

namespace play_sounds {

namespace {

Player& currentPlayer() {
    static Player player;
    return player;
}

}  // namespace

void play(SoundType type) {
    if (currentPlayer())
        currentPlayer()(type);
}

void setPlayer(Player player) {
    currentPlayer() = std::move(player);
}

}  // namespace play_sounds
