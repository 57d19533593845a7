/*
 * Ties together a render target, a texture over its colour buffer and a child sprite that shows
 * it. Drawing runs from begin through visitNode to end, and drawing_ makes calls that come out of
 * that order do nothing. When there is no renderer or no target could be made, a blank image takes
 * the texture's place and the drawing calls are ignored.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderContext.h"

namespace engine {

RenderTexture* RenderTexture::create(int widthPoints, int heightPoints) {
    auto* node = new RenderTexture;
    if (!node->initWithSize(widthPoints, heightPoints)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool RenderTexture::initWithSize(int widthPoints, int heightPoints) {
    if (widthPoints <= 0 || heightPoints <= 0 || !init())
        return false;
    Director* director = Director::getInstance();
    const float scale = director->getContentScaleFactor();
    // Rounds to the nearest pixel but keeps at least one: 101 points at scale 1.5 give 152 pixels,
    // and 1 point at scale 0.25 rounds to 0 and becomes 1.
    const int widthPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(widthPoints) * scale)));
    const int heightPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(heightPoints) * scale)));
    sizePoints_ = Size(static_cast<float>(widthPoints), static_cast<float>(heightPoints));
    renderer_ = director->getRenderer();
    if (renderer_) {
        target_ = renderer_->createRenderTarget(widthPx, heightPx);
        // The texture takes over the target and destroys it; target_ here is only the id to draw
        // with.
        texture_ = Texture::createWithRenderTarget(*renderer_, target_, widthPx, heightPx);
    }
    if (!texture_) {
        // Clearing renderer_ is what turns begin, visitNode and end off for the blank picture.
        renderer_ = nullptr;
        target_ = 0;
        Image blank;
        blank.width = widthPx;
        blank.height = heightPx;
        blank.rgba.assign(static_cast<size_t>(widthPx) * heightPx * 4, 0);
        texture_ = Texture::createWithImage(std::move(blank));
    }
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_)
        return false;
    // Only a render target is stored bottom row first; renderer_ is null by now for the blank
    // image, which needs no flip.
    sprite_->setFlippedY(renderer_ != nullptr);
    setContentSize(sizePoints_);
    sprite_->setPosition(sizePoints_.width / 2, sizePoints_.height / 2);
    addChild(sprite_);
    return true;
}

void RenderTexture::begin() {
    beginWithClear(0, 0, 0, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // A second begin before end is ignored, so the first clear colour stands.
    if (!renderer_ || drawing_)
        return;
    drawing_ = true;
    renderer_->beginRenderTarget(target_, Rect(0, 0, sizePoints_.width, sizePoints_.height),
                                 Color4F(r, g, b, a));
}

void RenderTexture::visitNode(Node* node) {
    if (!renderer_ || !drawing_ || !node)
        return;
    RenderContext context{*renderer_};
    node->visit(context, AffineTransform::identity());
}

void RenderTexture::end() {
    if (!renderer_ || !drawing_)
        return;
    drawing_ = false;
    renderer_->endRenderTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

}  // namespace engine
