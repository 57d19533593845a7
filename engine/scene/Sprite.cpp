/*
 * Draws a sprite frame as one textured quad. Creation from an image, a texture or a frame ends in
 * setSpriteFrame(), which keeps the frame and derives the content size; draw() then spreads the
 * frame's texture coordinates over that size. A sprite from the plain create() has no frame and
 * draws nothing until it is given one.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadDrawing.h"
#include "engine/scene/RenderContext.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite;
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& imageName) {
    Texture* texture = TextureCache::instance().addImage(imageName);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite;
    if (!sprite->initWithTexture(texture)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite;
    if (!sprite->initWithSpriteFrame(frame)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::initWithTexture(Texture* texture) {
    // A null texture fails here; any other is wrapped in a frame that covers all of it.
    return texture && initWithSpriteFrame(SpriteFrame::create(texture));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(texture ? SpriteFrame::create(texture) : nullptr);
}

Texture* Sprite::getTexture() const {
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Stored before the null check, so passing null removes the picture but leaves the content
    // size as it was.
    frame_ = frame;
    if (!frame)
        return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Pixels to points: a 200 x 100 pixel frame at scale 2 becomes 100 x 50. Setting another
    // content size afterwards stretches the picture, until the next frame resets it.
    setContentSize(frame->rectPixels().size * (1.0f / scale));
}

void Sprite::draw(RenderContext& context) {
    Renderer& renderer = context.renderer;
    const AffineTransform& transform = getWorldTransform();
    if (!frame_)
        return;
    // The first draw with a renderer may decode and upload the texture here.
    const TextureId texture = frame_->texture()->textureId(renderer);
    TexCoords uv{frame_->u0(), frame_->v0(), frame_->u1(), frame_->v1()};
    // Flipping swaps texture coordinates only, so the quad's corners and the node's transform stay
    // the same.
    if (flippedX_)
        std::swap(uv.u0, uv.u1);
    if (flippedY_)
        std::swap(uv.v0, uv.v1);
    const Size size = getContentSize();
    drawQuad(renderer, texture, transform, Rect(0, 0, size.width, size.height), uv,
             premultipliedColor(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

}  // namespace engine
