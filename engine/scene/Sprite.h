#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A textured rectangle: a sprite frame (a texture or part of one) drawn over the node's content size, which
// is the frame's pixel size divided by the director's content scale factor.
class Sprite : public Node {
  public:
    static Sprite* create();
    // From an image asset through the texture cache; null when the image cannot be loaded.
    static Sprite* create(const std::string& imageName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool initWithTexture(Texture* texture);
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setTexture(Texture* texture);
    Texture* getTexture() const;
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(RenderContext& context) override;

  protected:
    Sprite() = default;

  private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::Premultiplied;
};

}  // namespace engine
