#pragma once

#include <vector>

#include "game/app/TextureName.h"
#include "game/play/BoardGeometry.h"

// The four cells of the boss's 2 x 2 block, as offsets from its lower-left (base) cell.
enum class BossNodePart {
    lowerLeft = 0,
    lowerRight = 1,
    upperLeft = 2,
    upperRight = 3,
};

// The base cell plus the part's offset; the base itself for any other value.
GamePos bossNodePartPosition(BossNodePart part, GamePos base);
// The order in which a boss's parts are made: its first part is always the upper-left cell.
std::vector<BossNodePart> bossNodePartAllParts();

// The frames of the boss's idle animation; it ends on the boss's normal picture.
extern const std::vector<TextureName> bossTextureFrames;
