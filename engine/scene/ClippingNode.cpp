/*
 * Draws the stencil subtree as a mask before the children and closes the mask after them. Because
 * the stencil is not in the child list, enter, exit and cleanup events are passed on to it by
 * hand. Hit testing repeats the clipping on the CPU, walking the stencil's nodes in their own
 * spaces.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderContext.h"

namespace engine {

namespace {

// Whether the stencil subtree, drawn from `node` on, covers a point of the node's parent space.
bool stencilCovers(const Node& node, Vec2 parentPoint) {
    // A hidden node hides its whole subtree, and a transform without an inverse, such as a zero
    // scale, covers no point.
    const AffineTransform& toParent = node.getNodeToParentTransform();
    if (!node.isVisible() || !toParent.isInvertible())
        return false;
    const Vec2 local = toParent.applyInverse(parentPoint);
    if (node.drawsAt(local))
        return true;
    for (const Node* child : node.getChildren()) {
        if (stencilCovers(*child, local))
            return true;
    }
    return false;
}

}  // namespace

ClippingNode* ClippingNode::create() {
    return createInitialized<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node)
        node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil)
        return;
    // Holds a reference to the old stencil, so it outlives the assignment and can still get its
    // exit calls.
    RefPtr<Node> old = stencil_;
    stencil_ = stencil;
    if (isRunning()) {
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (stencil_) {
            stencil_->onEnter();
            stencil_->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Exit steps run in the reverse order of entry: stencil first, then this node.
    if (stencil_)
        stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

bool ClippingNode::showsChildrenAt(Vec2 worldPoint) const {
    if (!stencil_)
        return true;
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible())
        return false;
    // Comparing with inverted_ flips the answer when inverted: a covered point then hides the
    // children.
    return stencilCovers(*stencil_, toWorld.applyInverse(worldPoint)) != inverted_;
}

void ClippingNode::beginVisit(RenderContext& context) {
    // Remembered so that endVisit closes exactly what was opened, even if the stencil is replaced
    // during the visit.
    clipping_ = stencil_ != nullptr;
    if (!clipping_)
        return;
    context.renderer.beginStencilMask(inverted_, alphaThreshold_);
    stencil_->visit(context, getWorldTransform());
    context.renderer.beginStencilContent();
}

void ClippingNode::endVisit(RenderContext& context) {
    if (clipping_)
        context.renderer.endStencil();
    clipping_ = false;
}

}  // namespace engine
