/*
 * Brackets the children's drawing with a scissor push and pop, and applies the same world
 * rectangle to touches, so what is clipped away cannot be hit.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderContext.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() {
    return createInitialized<ClippingRectangleNode>();
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node)
        node->setClippingRegion(clippingRegion);
    return node;
}

bool ClippingRectangleNode::showsChildrenAt(Vec2 worldPoint) const {
    return !enabled_ || getNodeToWorldTransform().applyToRect(region_).containsPoint(worldPoint);
}

void ClippingRectangleNode::beginVisit(RenderContext& context) {
    // Latched for endVisit: toggling enabled_ during the visit must not leave a push without its
    // pop.
    clipping_ = enabled_;
    if (clipping_)
        context.renderer.pushScissor(getWorldTransform().applyToRect(region_));
}

void ClippingRectangleNode::endVisit(RenderContext& context) {
    if (clipping_)
        context.renderer.popScissor();
    clipping_ = false;
}

}  // namespace engine
