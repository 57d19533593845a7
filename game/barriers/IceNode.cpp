/*
 * An ice cover that may lie on any kind of object and bursts into translucent triangles when hit.
 */
#include "game/barriers/IceNode.h"

#include <array>
#include <vector>

#include "engine/base/Create.h"
#include "engine/scene/DrawNode.h"
#include "game/app/AnimationUtils.h"
#include "game/app/RandomUtils.h"
#include "game/barriers/BoardEffects.h"

namespace {

constexpr int kShardCount = 8;
constexpr engine::Color4F kShardColor(0.23f, 0.75f, 0.93f, 0.62f);

}  // namespace

IceNode* IceNode::create() {
    return engine::createInitialized<IceNode>();
}

bool IceNode::init() {
    if (!CoverNode::init())
        return false;
    lettersOnly = false;
    lockKind = 2;
    setBackground(TextureName::nodeIce);
    return true;
}

void IceNode::showHitAnimation() {
    GameNode* covered = coveredNode();
    // The shards are placed in the covered object's parent, so without that object or its parent
    // there is nowhere to show them.
    if (covered == nullptr || covered->getParent() == nullptr)
        return;
    std::vector<engine::Node*> shards;
    for (int i = 0; i < kShardCount; ++i) {
        // Each leg is 5 to 15 units long, drawn separately, so the right-angled shards differ in
        // size and shape.
        const float width = 5 + 10 * randomUnit();
        const float height = 5 + 10 * randomUnit();
        const std::array<engine::Vec2, 3> corners = {engine::Vec2(0, 0), engine::Vec2(width, 0),
                                                     engine::Vec2(0, height)};
        engine::DrawNode* shard = engine::DrawNode::create();
        shard->setLineWidth(2);
        shard->drawSolidPoly(corners, kShardColor);
        // The covered object's position is used because it is in the coordinates of the node the
        // shards are added to; the cover's own position is relative to the object.
        shard->setPosition(covered->getPosition());
        covered->getParent()->addChild(shard, kBoardEffectZOrder);
        shards.push_back(shard);
    }
    nodeShowExplosionAnimation(shards);
}
