/*
 * Draws a wall block's armour and throws loose bricks when it is hit; the bricks become children
 * of the wall's parent, so they move independently of the wall.
 */
#include "game/barriers/WallNode.h"

#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/RandomUtils.h"
#include "game/barriers/BoardEffects.h"

namespace {

constexpr int kBrickCount = 5;
constexpr float kBrickSideMin = 5;
constexpr float kBrickSideMax = 15;
const engine::Color4F kBrickColor(engine::Color4B{245, 146, 49, 255});
const engine::Color4F kBrickOutline{0, 0, 0, 1};

}  // namespace

WallNode* WallNode::create() {
    return engine::createInitialized<WallNode>();
}

void WallNode::showArmor(bool immediate) {
    // The picture list below has three entries, so changing the maximum armour stops the build
    // until the list is adapted.
    static_assert(GAME_PLAY_CONFIG::MAX_WALL_ARMOR == 3);
    showArmorPicture(this,
                     {TextureName::nodeWallArmor1, TextureName::nodeWallArmor2, TextureName::nodeWallArmor3});
}

void WallNode::showHitAnimation() {
    engine::Node* parent = getParent();
    if (parent == nullptr)
        return;
    std::vector<engine::Node*> bricks;
    for (int i = 0; i < kBrickCount; ++i) {
        const float width = randomUniform(kBrickSideMin, kBrickSideMax);
        const float height = randomUniform(kBrickSideMin, kBrickSideMax);
        engine::DrawNode* brick = engine::DrawNode::create();
        brick->setLineWidth(2);
        // The two points are opposite corners of a rectangle at the origin. The fill is drawn
        // first so that the outline stays visible over it.
        brick->drawSolidRect({width, 0}, {0, height}, kBrickColor);
        brick->drawRect({width, 0}, {0, height}, kBrickOutline);
        // The wall's position is measured in its parent, which is also the bricks' parent, so it
        // needs no conversion.
        brick->setPosition(getPosition());
        parent->addChild(brick, kBoardEffectZOrder);
        bricks.push_back(brick);
    }
    nodeShowExplosionAnimation(bricks);
}
