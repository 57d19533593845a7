#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// Untextured triangles in node space, built from drawing primitives; colours are straight (not premultiplied)
// until drawn.
class DrawGeometry {
  public:
    void setLineWidth(float width) { lineWidth_ = width > 0 ? width : 1; }
    float lineWidth() const { return lineWidth_; }

    void drawDot(Vec2 position, float radius, Color4F color);
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    void drawRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    // A convex polygon, filled, with an optional border of the given width.
    void drawSolidPoly(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border);
    void drawPolygon(std::span<const Vec2> points, Color4F fill, float borderWidth, Color4F border) {
        drawSolidPoly(points, fill, borderWidth, border);
    }
    // A circle outline of the given segment count, starting at angle (radians).
    void drawCircle(Vec2 center, float radius, float angle, unsigned segments, bool lineToCenter,
                    Color4F color);
    void drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4F color);
    void clear();

    bool empty() const { return indices_.empty(); }
    size_t vertexCount() const { return vertices_.size(); }
    size_t triangleCount() const { return indices_.size() / 3; }
    // Whether a point of node space lies on one of the triangles (edges included).
    bool covers(Vec2 point) const;

    // Draws everything through the node-to-world transform, scaling every alpha by opacity (0-255).
    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, BlendFunc blend) const;

  private:
    struct LocalVertex {
        Vec2 position;
        Color4F color;
    };
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4F color);
    void addLine(Vec2 from, Vec2 to, float width, Color4F color);

    float lineWidth_ = 1;
    std::vector<LocalVertex> vertices_;
    std::vector<uint16_t> indices_;
    mutable std::vector<Vertex> scratch_;
};

}  // namespace engine
