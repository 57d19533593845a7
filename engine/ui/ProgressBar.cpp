/*
 * Draws the left share of a sprite frame by cutting the quad's width and the texture's horizontal
 * range by the same factor, so the image is revealed rather than squeezed.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/QuadDrawing.h"
#include "engine/scene/RenderContext.h"

namespace engine {

ProgressBar* ProgressBar::create() {
    return createInitialized<ProgressBar>();
}

ProgressBar* ProgressBar::create(SpriteFrame* image) {
    ProgressBar* bar = create();
    if (bar)
        bar->setSpriteFrame(image);
    return bar;
}

bool ProgressBar::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ProgressBar::setSpriteFrame(SpriteFrame* image) {
    image_ = image;
    // Pixels become points: 200 pixels at a scale factor of 2 give 100. A null image keeps the old
    // size.
    if (image)
        setContentSize(image->rectPixels().size * (1.0f / Director::getInstance()->getContentScaleFactor()));
}

void ProgressBar::setPercent(float percent) {
    // NaN needs its own test, as clamp's comparisons would let it through.
    percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(RenderContext& context) {
    if (!image_ || percent_ <= 0)
        return;
    const float share = percent_ / 100.0f;
    const Size size = getContentSize();
    // With u0 0.2, u1 0.6 and 25 percent, the right edge lies at 0.3.
    TexCoords uv{image_->u0(), image_->v0(), image_->u0() + (image_->u1() - image_->u0()) * share,
                 image_->v1()};
    drawQuad(context.renderer, image_->texture()->textureId(context.renderer), getWorldTransform(),
             Rect(0, 0, size.width * share, size.height), uv,
             premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
