#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only inside a rectangle of its own space. The scissor follows the node's world
// position and scale on every frame (under rotation, the rectangle's world bounding box clips). Touches reach
// the children only inside it.
class ClippingRectangleNode : public Node {
  public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { region_ = region; }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

  protected:
    bool showsChildrenAt(Vec2 worldPoint) const override;
    void beginVisit(RenderContext& context) override;
    void endVisit(RenderContext& context) override;

  private:
    Rect region_;
    bool enabled_ = true;
    bool clipping_ = false;
};

}  // namespace engine
