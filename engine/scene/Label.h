#pragma once

#include <string>

#include "engine/scene/LabelContent.h"
#include "engine/scene/Node.h"

namespace engine {

// A TrueType text label. Its content size follows the text at once on every change (wrap width, fixed
// dimensions, line height, font and size), without drawing; the bitmap is made when the label is drawn.
class Label : public Node {
  public:
    static Label* create();
    // A label of the text in the font asset at that point size; dimensions (0, 0) means no wrapping.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::Left,
                                TextVAlignment vAlignment = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return content_.string(); }
    void setFontFile(const std::string& fontFile);
    void setFontSize(float size);
    float getFontSize() const { return content_.style().fontSize; }
    // width > 0 wraps; height > 0 fixes the box height.
    void setDimensions(float width, float height);
    Size getDimensions() const { return content_.style().dimensions; }
    void setWidth(float width) { setDimensions(width, getDimensions().height); }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return content_.style().hAlignment; }
    TextVAlignment getVerticalAlignment() const { return content_.style().vAlignment; }
    void setLineHeight(float height);
    float getLineHeight() const;
    size_t getStringNumLines() const { return content_.lineCount(); }

    // The fill colour baked into the bitmap; the node colour (setColor) tints the whole label on top of it.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return content_.effects().textColor; }
    // A hard shadow (blur is not drawn) at offset points, y up.
    void enableShadow(Color4B color = Color4B(0, 0, 0, 128), Size offset = Size(2, -2), int blurRadius = 0);
    void enableOutline(Color4B color, float width = 1);
    void disableEffects();
    const TextEffects& getEffects() const { return content_.effects(); }

    void draw(RenderContext& context) override;

  protected:
    Label() = default;

  private:
    void updateStyle(const TextStyle& style);

    LabelContent content_;
};

}  // namespace engine
