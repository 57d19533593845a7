#include "game/barriers/BaseBarrier.h"

#include "game/play/GameNode.h"

std::vector<GameNode*> BaseBarrier::getActiveNodes() const {
    std::vector<GameNode*> active;
    for (GameNode* node : nodes) {
        if (node->used() && node->lockState == 0)
            active.push_back(node);
    }
    return active;
}

BaseBarrier::~BaseBarrier() {
    for (GameNode* node : nodes)
        node->release();
}
