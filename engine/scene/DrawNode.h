/*
 * Wraps a DrawGeometry as a scene node: the drawing methods only add to the stored shapes, and the
 * renderer is reached in draw. The same stored shapes answer drawsAt, so hits follow what was
 * added.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/DrawGeometry.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws primitives (dots, lines, rectangles, polygons, circles) kept until clear().
class DrawNode : public Node {
  public:
    static DrawNode* create();

    // Applies to lines, rectangle outlines and circle outlines added afterwards; widths of 0 or
    // less become 1.
    void setLineWidth(float width) { geometry_.setLineWidth(width); }
    float getLineWidth() const { return geometry_.lineWidth(); }
    void drawDot(Vec2 position, float radius, Color4F color) { geometry_.drawDot(position, radius, color); }
    void drawLine(Vec2 from, Vec2 to, Color4F color) { geometry_.drawLine(from, to, color); }
    void drawRect(Vec2 origin, Vec2 destination, Color4F color) {
        geometry_.drawRect(origin, destination, color);
    }
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
        geometry_.drawSolidRect(origin, destination, color);
    }
    void drawSolidPoly(std::span<const Vec2> points, Color4F color) {
        // A border width of 0 skips the border.
        geometry_.drawSolidPoly(points, color, 0, {});
    }
    void drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border) {
        geometry_.drawPolygon(points, fill, borderWidth, border);
    }
    void drawCircle(Vec2 center, float radius, float angle, unsigned segments, bool lineToCenter,
                    Color4F color) {
        geometry_.drawCircle(center, radius, angle, segments, lineToCenter, color);
    }
    void drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4F color) {
        geometry_.drawSolidCircle(center, radius, segments, color);
    }
    // Removes the shapes but leaves the line width and blend function as set.
    void clear() { geometry_.clear(); }
    const DrawGeometry& geometry() const { return geometry_; }
    // Holds for the whole node, since all shapes go out in one draw call.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(RenderContext& context) override;
    // Its primitives, not its content rectangle.
    bool drawsAt(Vec2 nodePoint) const override { return geometry_.covers(nodePoint); }

  protected:
    DrawNode() = default;

  private:
    DrawGeometry geometry_;
    // Matches the premultiplied colours that DrawGeometry::draw produces.
    BlendFunc blend_ = BlendFunc::Premultiplied;
};

}  // namespace engine
