/*
 * An earth cover that may lie on any kind of object, shows its armour as one of three pictures and
 * throws a ring of clods when hit.
 */
#include "game/barriers/EarthNode.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/barriers/BoardEffects.h"
#include "game/barriers/CoverHitPieces.h"

namespace {

constexpr int kClodCount = 10;
constexpr float kClodRadius = 6;
const engine::Color4B kClodColor(192, 145, 77, 255);

}  // namespace

EarthNode* EarthNode::create() {
    return engine::createInitialized<EarthNode>();
}

bool EarthNode::init() {
    if (!CoverNode::init())
        return false;
    lockKind = 2;
    lettersOnly = false;
    return true;
}

// The immediate flag has no effect here: the picture is set the same way in both cases.
void EarthNode::showArmor(bool immediate) {
    showArmorPicture(
        this, {TextureName::nodeEarthArmor1, TextureName::nodeEarthArmor2, TextureName::nodeEarthArmor3});
}

void EarthNode::showHitAnimation() {
    nodeShowPartsFallAnimation(coverHitDotRing(this, kClodCount, kClodRadius, engine::Color4F(kClodColor)));
}
