/*
 * Creates autoreleased nodes and, on draw, hands the stored geometry to the renderer with the
 * node's world transform, displayed opacity and blend mode.
 */
#include "engine/scene/DrawNode.h"

#include "engine/scene/RenderContext.h"

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void DrawNode::draw(RenderContext& context) {
    Renderer& renderer = context.renderer;
    const AffineTransform& transform = getWorldTransform();
    geometry_.draw(renderer, transform, getDisplayedOpacity(), blend_);
}

}  // namespace engine
