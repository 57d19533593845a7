/*
 * Pairs a texture with a pixel rectangle and converts that rectangle to texture coordinates by
 * dividing by the texture's size. Each way to create a frame with a texture goes through
 * createWithPixels(), where the rectangle is clipped.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/core/Director.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture)
        return nullptr;
    return createWithPixels(texture, Rect(0, 0, static_cast<float>(texture->pixelsWide()),
                                          static_cast<float>(texture->pixelsHigh())));
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectPoints) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    // At scale 2, origin (10, 5) and size 20 x 20 become (20, 10) and 40 x 40.
    return createWithPixels(texture, Rect(rectPoints.origin * scale, rectPoints.size * scale));
}

SpriteFrame* SpriteFrame::createWithPixels(Texture* texture, const Rect& rectPixels) {
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame;
    frame->texture_ = texture;
    const Rect whole(0, 0, static_cast<float>(texture->pixelsWide()),
                     static_cast<float>(texture->pixelsHigh()));
    // Clipping stops a frame reaching past the texture: on one 64 pixels wide, x 48 with width 32
    // is cut to width 16, giving u0 = 0.75 and u1 = 1.
    frame->rect_ = whole.intersection(rectPixels);
    frame->autorelease();
    return frame;
}

float SpriteFrame::u0() const {
    return rect_.minX() / static_cast<float>(texture_->pixelsWide());
}
float SpriteFrame::v0() const {
    return rect_.minY() / static_cast<float>(texture_->pixelsHigh());
}
float SpriteFrame::u1() const {
    return rect_.maxX() / static_cast<float>(texture_->pixelsWide());
}
float SpriteFrame::v1() const {
    return rect_.maxY() / static_cast<float>(texture_->pixelsHigh());
}

}  // namespace engine
