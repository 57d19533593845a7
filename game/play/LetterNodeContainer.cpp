/*
 * Makes letter tiles on demand and reuses stored ones, last in, first out. allNodes keeps the
 * tiles made here until the pool dies; freeNodes is the part of them waiting to be handed out.
 */
#include "game/play/LetterNodeContainer.h"

#include <algorithm>

#include "engine/base/Create.h"

LetterNodeContainer* LetterNodeContainer::create() {
    return engine::createInitialized<LetterNodeContainer>();
}

bool LetterNodeContainer::init() {
    if (!engine::Node::init())
        return false;
    setVisible(false);
    return true;
}

LetterNode* LetterNodeContainer::get() {
    if (!freeNodes.empty()) {
        LetterNode* node = freeNodes.back();
        freeNodes.pop_back();
        return node;
    }
    LetterNode* node = LetterNode::create();
    if (node == nullptr)
        return nullptr;
    node->owner = this;
    // Matched by the release in the destructor, so a tile survives being taken off the board.
    node->retain();
    allNodes.push_back(node);
    return node;
}

void LetterNodeContainer::store(LetterNode* node) {
    if (node == nullptr || node->owner != this)
        return;
    // A tile stored twice would later be handed to two callers at once.
    if (std::find(freeNodes.begin(), freeNodes.end(), node) != freeNodes.end())
        return;
    freeNodes.push_back(node);
}

LetterNodeContainer::~LetterNodeContainer() {
    for (LetterNode* node : allNodes) {
        node->removeFromParent();
        node->release();
    }
}
