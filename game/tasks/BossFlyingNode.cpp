/*
 * Builds the picture that stands in for the boss during its flight. init calls setup, which lays a
 * four-cell background and puts two hidden mouth sprites on the same spot, so both exist by the
 * time showMouthAnimated is called. That call shows the hurt mouth, and a timer on the node itself
 * later swaps it for the sad one.
 */
#include "game/tasks/BossFlyingNode.h"

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"

namespace {

constexpr int kMouthZOrder = 1000;
constexpr float kMouthHeightShare = 0.35f;

}  // namespace

BossFlyingNode* BossFlyingNode::create() {
    return engine::createInitialized<BossFlyingNode>();
}

bool BossFlyingNode::init() {
    if (!BaseNode::init())
        return false;
    setup();
    return true;
}

void BossFlyingNode::setup() {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({4 * GAME::OBJECT_SIZE, 4 * GAME::OBJECT_SIZE});
    setBackground(TextureName::nodeBossFlyingBackground);
    // Measured from the lower-left corner in a body four cells wide: 0.5 * 4 = 2 cells across and
    // 0.35 * 4 = 1.4 cells up.
    const engine::Vec2 mouthPosition{0.5f * getContentSize().width,
                                     kMouthHeightShare * getContentSize().height};
    const auto addMouth = [this, mouthPosition](TextureName name) {
        engine::Sprite* mouth = NodeFactory::getInstance()->createSprite(name);
        mouth->setPosition(mouthPosition);
        mouth->setVisible(false);
        addChild(mouth, kMouthZOrder);
        return mouth;
    };
    mouthHit = addMouth(TextureName::nodeBossFlyingMouthHit);
    mouthSad = addMouth(TextureName::nodeBossFlyingMouthSad);
}

void BossFlyingNode::showMouthAnimated(float duration) {
    mouthHit->setVisible(true);
    nodeScaleAnimations(mouthHit, {0.6f, 1.0f, 0.6f, 1.0f}, duration);
    nodeCallBlock(this, duration, [this] {
        mouthHit->setVisible(false);
        mouthSad->setVisible(true);
    });
}
