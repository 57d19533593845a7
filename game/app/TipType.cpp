/*
 * Maps a tip's type to its touch handling, dimming and sound; values outside the enum are treated
 * as dimming and swallowing touches, but silent.
 */
#include "game/app/TipType.h"

bool tipTypeSwallowTouches(TipType type) {
    return type != TipType::plain;
}

engine::Color4B tipTypeBackgroundColor(TipType type) {
    // Plain gets full transparency; an alpha of 100 out of 255 is about 39% black.
    return type == TipType::plain ? engine::Color4B(0, 0, 0, 0) : engine::Color4B(0, 0, 0, 100);
}

SoundType tipTypeMoveSoundType(TipType type) {
    switch (type) {
        case TipType::plain:
            return SoundType::tipAppeared;
        case TipType::error:
            return SoundType::errorTipAppeared;
        case TipType::gamePlay:
            return SoundType::gamePlayTipAppeared;
        default:
            return SoundType::none;
    }
}
