#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

// A rectangle of a texture (in texture pixels, origin at the top-left texel) that a sprite shows.
class SpriteFrame : public Ref {
  public:
    // The whole texture; null without one. Autoreleased.
    static SpriteFrame* create(Texture* texture);
    // Part of it, in points (the director's content scale factor gives the pixels); clipped to the texture.
    static SpriteFrame* create(Texture* texture, const Rect& rectPoints);
    static SpriteFrame* createWithPixels(Texture* texture, const Rect& rectPixels);

    Texture* texture() const { return texture_.get(); }
    const Rect& rectPixels() const { return rect_; }
    // Texture coordinates of the rectangle's corners.
    float u0() const;
    float v0() const;
    float u1() const;
    float v1() const;

  private:
    SpriteFrame() = default;

    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
