#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A flat colour rectangle over the node's content size (the whole visible size when created without one).
class LayerColor : public Node {
  public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    void setColorAndOpacity(Color4B color);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    void draw(RenderContext& context) override;

  protected:
    LayerColor() = default;
    bool initWithColor(Color4B color, float width, float height);

  private:
    BlendFunc blend_ = BlendFunc::Premultiplied;
};

// Two colours blended along a direction across the content size; the default runs from the start colour at
// the top to the end colour at the bottom.
class LayerGradient : public Node {
  public:
    static LayerGradient* create(Color4B start, Color4B end, Vec2 direction = Vec2(0, -1));

    void setStartColor(Color4B color) { start_ = color; }
    void setEndColor(Color4B color) { end_ = color; }
    Color4B getStartColor() const { return start_; }
    Color4B getEndColor() const { return end_; }
    void setVector(Vec2 direction) { direction_ = direction; }
    Vec2 getVector() const { return direction_; }
    void draw(RenderContext& context) override;

  protected:
    LayerGradient() = default;

  private:
    Color4B start_;
    Color4B end_;
    Vec2 direction_{0, -1};
};

}  // namespace engine
