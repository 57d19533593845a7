#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil node draws, or only where it does not when inverted. With an
// alpha threshold below 1 only the stencil's texels of greater alpha count; at 1 its whole geometry does.
// The stencil is not a child: it is drawn in the clipping node's space and runs (actions, timers) with it.
// Touches reach the children where they are shown; there the stencil counts by its nodes' drawn shapes
// (see Node::drawsAt), whatever the alpha threshold.
class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

  protected:
    bool showsChildrenAt(Vec2 worldPoint) const override;
    void beginVisit(RenderContext& context) override;
    void endVisit(RenderContext& context) override;

  private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
    bool clipping_ = false;  // between beginVisit and endVisit
};

}  // namespace engine
