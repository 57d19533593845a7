/*
 * Supplies the two objects an ice barrier needs, covers and ice-typed sources, each with its owner
 * set to this barrier; spreading and placing are inherited.
 */
#include "game/barriers/IceBarrier.h"

#include "engine/base/Create.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/barriers/IceNode.h"

IceBarrier* IceBarrier::create() {
    return engine::createInitialized<IceBarrier>();
}

GameNode* IceBarrier::createNode() {
    IceNode* cover = IceNode::create();
    cover->owner = this;
    return cover;
}

CoverSourceNode* IceBarrier::createSourceNode() {
    CoverSourceNode* source = CoverSourceNode::create();
    source->owner = this;
    source->setType(CoverSourceType::ice);
    return source;
}
