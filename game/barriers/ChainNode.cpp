/*
 * Gives a cover the behaviour and look of a chain. init sets the lock it puts on its object,
 * showArmor picks the picture for the armour left, and showHitAnimation scatters pieces around the
 * object.
 */
#include "game/barriers/ChainNode.h"

#include <vector>

#include "engine/base/Create.h"
#include "game/app/AnimationUtils.h"
#include "game/app/NodeFactory.h"
#include "game/barriers/BoardEffects.h"

namespace {

constexpr int kParticleCount = 10;
constexpr float kParticleTurn = 36;

}  // namespace

ChainNode* ChainNode::create() {
    return engine::createInitialized<ChainNode>();
}

bool ChainNode::init() {
    if (!CoverNode::init())
        return false;
    lockKind = 1;
    // Lets the chain lie on objects other than plain letter tiles.
    lettersOnly = false;
    return true;
}

void ChainNode::showArmor(bool immediate) {
    showArmorPicture(
        this, {TextureName::nodeChainArmor1, TextureName::nodeChainArmor2, TextureName::nodeChainArmor3});
}

void ChainNode::showHitAnimation() {
    GameNode* covered = coveredNode();
    if (covered == nullptr || covered->getParent() == nullptr)
        return;
    std::vector<engine::Node*> pieces;
    for (int i = 0; i < kParticleCount; ++i) {
        engine::Sprite* piece = NodeFactory::getInstance()->createSprite(TextureName::nodeChainParticle);
        // Ten pieces turned by 36 degrees each make a full circle: 0, 36 and so on up to 324.
        piece->setRotation(kParticleTurn * static_cast<float>(i));
        piece->setPosition(covered->getPosition());
        // The pieces join the covered object's parent, so they stay when the chain itself is taken
        // off.
        covered->getParent()->addChild(piece, kBoardEffectZOrder);
        pieces.push_back(piece);
    }
    nodeShowExplosionAnimation(pieces);
}
