/*
 * Draws plain and two-colour rectangles over a node's content size. Both kinds take their place
 * from the world transform that visit() stores before draw(), and fold the node's displayed colour
 * and opacity into premultiplied vertex colours. The gradient works out one colour per corner and
 * leaves the blend between them to the quad.
 */
#include "engine/scene/LayerColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadDrawing.h"
#include "engine/scene/RenderContext.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
    const Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    auto* layer = new LayerColor;
    if (!layer->initWithColor(color, width, height)) {
        // The creation reference is still held here, so releasing it frees the failed layer; on
        // success autorelease() takes charge of it instead.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!init())
        return false;
    setColorAndOpacity(color);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setColorAndOpacity(Color4B color) {
    // Alpha goes into the node's opacity, so colour and alpha both cascade like any other node's;
    // draw() joins them again.
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(RenderContext& context) {
    Renderer& renderer = context.renderer;
    const AffineTransform& transform = getWorldTransform();
    const Size size = getContentSize();
    drawQuad(renderer, 0, transform, Rect(0, 0, size.width, size.height), {},
             premultipliedColor(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    auto* layer = new LayerGradient;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->start_ = start;
    layer->end_ = end;
    layer->direction_ = direction;
    layer->setContentSize(Director::getInstance()->getVisibleSize());
    layer->autorelease();
    return layer;
}

void LayerGradient::draw(RenderContext& context) {
    Renderer& renderer = context.renderer;
    const AffineTransform& transform = getWorldTransform();
    const Size size = getContentSize();
    // Each corner's share of the end colour: its projection on the direction, across the rectangle's extent.
    const float length = direction_.length();
    // A zero vector has no direction and would divide by zero, so it falls back to straight down.
    const Vec2 d = length > 0 ? direction_ / length : Vec2(0, -1);
    // Bottom-left, bottom-right, top-left, top-right: colors[] is filled in this same order, so
    // the two must change together.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float projections[4];
    for (int i = 0; i < 4; ++i)
        projections[i] = corners[i].x * d.x + corners[i].y * d.y;
    const float low = *std::min_element(projections, projections + 4);
    const float high = *std::max_element(projections, projections + 4);
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    Color4B colors[4];
    for (int i = 0; i < 4; ++i) {
        // For a 100 by 50 layer and direction (0, -1) the projections are 0, 0, -50, -50: the
        // bottom corners get t = 1 (end colour) and the top ones t = 0. A layer of zero size has
        // equal projections and takes the start colour.
        const float t = high > low ? (projections[i] - low) / (high - low) : 0.0f;
        auto mix = [t](uint8_t a, uint8_t b) {
            // The difference is taken in float so that a falling channel works: 255 to 0 at t =
            // 0.5 gives 127.5, rounded to 128.
            return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
        };
        const Color4B straight(static_cast<uint8_t>(mix(start_.r, end_.r) * tint.r / 255),
                               static_cast<uint8_t>(mix(start_.g, end_.g) * tint.g / 255),
                               static_cast<uint8_t>(mix(start_.b, end_.b) * tint.b / 255),
                               mix(start_.a, end_.a));
        colors[i] = premultipliedColor(straight, opacity);
    }
    drawColoredQuad(renderer, transform, Rect(0, 0, size.width, size.height), colors);
}

}  // namespace engine
