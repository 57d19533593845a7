/*
 * Creates the bombs and runs their countdown, one step per word. A bomb explodes in the very
 * update that brings its count up to maxTime.
 */
#include "game/barriers/BombBarrier.h"

#include "engine/base/Create.h"
#include "game/barriers/BombNode.h"

BombBarrier* BombBarrier::create() {
    return engine::createInitialized<BombBarrier>();
}

GameNode* BombBarrier::createNode() {
    BombNode* node = BombNode::create();
    if (node == nullptr)
        return nullptr;
    node->owner = this;
    node->reuseDelay = reuseDelay;
    // Must be set before createNodes calls reset, which writes the full countdown on the label.
    node->maxTime = bombTime;
    return node;
}

void BombBarrier::update(const std::vector<LetterNode*>& wordLetters) {
    // Bombs beside the word are defused first and do not count the word.
    BaseBarrier::update(wordLetters);
    bool anyExploded = false;
    for (GameNode* node : nodes) {
        // The cast holds because nodes is filled from createNode, which makes BombNodes here.
        auto* bomb = static_cast<BombNode*>(node);
        if (!bomb->used())
            continue;
        bomb->update();
        if (!bomb->isBoom())
            continue;
        explode(bomb);
        bomb->boomAnimated();
        anyExploded = true;
    }
    if (anyExploded)
        showExplosion();
}
