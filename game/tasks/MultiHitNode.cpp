/*
 * Draws the block and flashes a crack toward each selected letter tile beside it. The task calls
 * showDamage while it handles an entered word, so the tiles must still be marked as selected at
 * that moment. The cracks become children of the board and not of the block, and each one removes
 * itself when its action ends.
 */
#include "game/tasks/MultiHitNode.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/play/PlayScene.h"

namespace {
constexpr float kDamageStepDuration = 0.3f;
}

MultiHitNode* MultiHitNode::create() {
    return engine::createInitialized<MultiHitNode>();
}

bool MultiHitNode::init() {
    if (!GameNode::init())
        return false;
    setBackground(TextureName::nodeMultiHit);
    return true;
}

void MultiHitNode::showDamage() {
    PlayScene* scene = GamePlayManager::getInstance()->gameScene;
    // Without a scene there is no board to hold the cracks, so the flash is skipped.
    engine::Node* board = scene != nullptr ? scene->boardNode() : nullptr;
    if (board == nullptr)
        return;
    for (GamePos cell : getNeighbors(gamePos)) {
        auto* letter =
            dynamic_cast<LetterNode*>(scene->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)));
        if (letter == nullptr || !letter->getSelected())
            continue;
        engine::Sprite* damage = NodeFactory::getInstance()->createSprite(TextureName::nodeMultiHitDamage);
        // Starts at the vanished scale, grows to full size and shrinks back, 0.3 s each way, so a
        // crack lasts 0.6 s.
        damage->setScale(kVanishedScale);
        // On the border between the block and the tile.
        damage->setPosition(getPosition() + (cell - gamePos) * (GAME::OBJECT_SIZE * 0.5f));
        board->addChild(damage);
        damage->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kDamageStepDuration, 1),
            engine::ScaleTo::create(kDamageStepDuration, kVanishedScale), engine::RemoveSelf::create()));
    }
}
