/*
 * Supplies viral covers and viral-typed sources, each with its owner set to this barrier;
 * spreading and placing are inherited from CoverSpreadBarrier.
 */
#include "game/barriers/ViralBarrier.h"

#include "engine/base/Create.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/barriers/ViralNode.h"

ViralBarrier* ViralBarrier::create() {
    return engine::createInitialized<ViralBarrier>();
}

GameNode* ViralBarrier::createNode() {
    ViralNode* cover = ViralNode::create();
    cover->owner = this;
    return cover;
}

CoverSourceNode* ViralBarrier::createSourceNode() {
    CoverSourceNode* source = CoverSourceNode::create();
    source->owner = this;
    source->setType(CoverSourceType::viral);
    return source;
}
