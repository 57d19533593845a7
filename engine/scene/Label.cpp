/*
 * Keeps text, style and effects in content_ and shows the result as one textured quad. Setters for
 * style copy the current style, change their fields and pass it to updateStyle, which also
 * refreshes the node's content size. Effects setters work on a copy too but leave the content size
 * alone. The texture is requested from content_ only in draw.
 */
#include "engine/scene/Label.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/QuadDrawing.h"
#include "engine/scene/RenderContext.h"

namespace engine {

Label* Label::create() {
    auto* label = new Label;
    if (!label->init()) {
        label->release();
        return nullptr;
    }
    // Centres the label on its position.
    label->setAnchorPoint({0.5f, 0.5f});
    label->autorelease();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label)
        return nullptr;
    TextStyle style;
    style.fontFile = fontFile;
    style.fontSize = fontSize;
    style.dimensions = dimensions;
    style.hAlignment = hAlignment;
    style.vAlignment = vAlignment;
    // The text is set first, so the content size that updateStyle reads already accounts for both
    // text and style.
    label->content_.setString(text);
    label->updateStyle(style);
    return label;
}

// Style changes must come through here: setting the style on content_ alone would leave the node
// with its former size.
void Label::updateStyle(const TextStyle& style) {
    content_.setStyle(style);
    setContentSize(content_.contentSize());
}

void Label::setString(const std::string& text) {
    content_.setString(text);
    setContentSize(content_.contentSize());
}

void Label::setFontFile(const std::string& fontFile) {
    TextStyle style = content_.style();
    style.fontFile = fontFile;
    updateStyle(style);
}

void Label::setFontSize(float size) {
    TextStyle style = content_.style();
    style.fontSize = size;
    updateStyle(style);
}

void Label::setDimensions(float width, float height) {
    TextStyle style = content_.style();
    // Negative sizes become 0.
    style.dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateStyle(style);
}

void Label::setAlignment(TextHAlignment hAlignment) {
    // Passes through setHorizontalAlignment, which adds the current vertical alignment and calls
    // the two-argument overload, so the two do not call each other endlessly.
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    TextStyle style = content_.style();
    style.hAlignment = hAlignment;
    style.vAlignment = vAlignment;
    updateStyle(style);
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, content_.style().vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    setAlignment(content_.style().hAlignment, vAlignment);
}

void Label::setLineHeight(float height) {
    TextStyle style = content_.style();
    style.lineHeight = std::max(0.0f, height);
    updateStyle(style);
}

float Label::getLineHeight() const {
    // A style line height of 0 means none was chosen, and the one from the layout is returned
    // instead.
    return content_.style().lineHeight > 0 ? content_.style().lineHeight : content_.layout().lineHeight;
}

void Label::setTextColor(Color4B color) {
    TextEffects effects = content_.effects();
    effects.textColor = color;
    content_.setEffects(effects);
}

void Label::enableShadow(Color4B color, Size offset, int) {
    TextEffects effects = content_.effects();
    effects.shadow = true;
    effects.shadowColor = color;
    effects.shadowOffset = Vec2(offset.width, offset.height);
    content_.setEffects(effects);
}

void Label::enableOutline(Color4B color, float width) {
    TextEffects effects = content_.effects();
    // A width of 0 or less switches the outline off, though colour and width are still stored.
    effects.outline = width > 0;
    effects.outlineColor = color;
    effects.outlineWidth = width;
    content_.setEffects(effects);
}

// Clears only the two switches; the text colour and the stored shadow and outline settings remain.
void Label::disableEffects() {
    TextEffects effects = content_.effects();
    effects.shadow = false;
    effects.outline = false;
    content_.setEffects(effects);
}

void Label::draw(RenderContext& context) {
    Renderer& renderer = context.renderer;
    const AffineTransform& transform = getWorldTransform();
    // Rasterised at the frame's pixels per point, so text is crisp on screen.
    Texture* texture = content_.texture(Director::getInstance()->getFrameScale());
    // Without a texture there is nothing to show, so the quad is skipped.
    if (!texture)
        return;
    // The node's displayed colour and opacity go in as the quad's colour, apart from the text
    // colour held in the effects.
    drawQuad(renderer, texture->textureId(renderer), transform, content_.textureRect(), {},
             premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
