/*
 * Turns the parts of the boss's block into board cells and lists the parts and the idle frames.
 * Rows grow upwards, so from base (3, 3) the upper-left part is (3, 4).
 */
#include "game/tasks/BossNodePart.h"

GamePos bossNodePartPosition(BossNodePart part, GamePos base) {
    switch (part) {
        case BossNodePart::lowerLeft:
            return base;
        case BossNodePart::lowerRight:
            return {base.x + 1, base.y};
        case BossNodePart::upperLeft:
            return {base.x, base.y + 1};
        case BossNodePart::upperRight:
            return {base.x + 1, base.y + 1};
    }
    return base;
}

// BossTask::animateDestroyFor steps from the front part to the block's centre, so another part in
// front would shift the start of the flight.
std::vector<BossNodePart> bossNodePartAllParts() {
    return {BossNodePart::upperLeft, BossNodePart::upperRight, BossNodePart::lowerRight,
            BossNodePart::lowerLeft};
}

const std::vector<TextureName> bossTextureFrames = {TextureName::nodeBossFrame1, TextureName::nodeBossFrame2,
                                                    TextureName::nodeBossFrame1, TextureName::nodeBossFrame2,
                                                    TextureName::nodeBoss};
