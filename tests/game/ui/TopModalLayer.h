#pragma once

#include "engine/scene/Node.h"
#include "game/app/ModalNode.h"

namespace ui_testing {

// The modal layer added last to the scene, or null where there is none.
inline ModalNode* topModalLayer(const engine::Node* scene) {
    ModalNode* found = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<ModalNode*>(child))
            found = layer;
    }
    return found;
}

}  // namespace ui_testing
