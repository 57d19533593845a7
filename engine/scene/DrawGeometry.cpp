/*
 * Turns each shape into vertices and 16-bit indices as it is added, so drawing and hit testing
 * both work on one triangle list. Lines, outlines and borders become quads through addLine and
 * addQuad; filled circles go through drawSolidPoly. A shape's geometry is fixed when added, so a
 * later line width affects only later shapes. Colours are premultiplied in draw, on a copy.
 */
#include "engine/scene/DrawGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Indices are uint16_t, so vertex positions must fit in 16 bits; with this limit the highest index
// is 65534.
constexpr size_t maxVertices = 65535;

}  // namespace

// Corners come in zigzag order, not around the edge: the triangles are a, b, c and c, b, d, which
// share the side b-c. A quad that would pass the vertex limit is dropped whole.
void DrawGeometry::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4F color) {
    if (vertices_.size() + 4 > maxVertices)
        return;
    const auto base = static_cast<uint16_t>(vertices_.size());
    for (Vec2 p : {a, b, c, d})
        vertices_.push_back({p, color});
    for (uint16_t i : {0, 1, 2, 2, 1, 3})
        indices_.push_back(static_cast<uint16_t>(base + i));
}

void DrawGeometry::addLine(Vec2 from, Vec2 to, float width, Color4F color) {
    const Vec2 direction = to - from;
    const float length = direction.length();
    if (length <= 0)
        return;
    // The perpendicular, scaled to half the width. From (0,0) to (10,0) with width 2 it is (0,1),
    // so the quad spans y from -1 to 1. The length check above keeps this from dividing by zero.
    const Vec2 normal = Vec2(-direction.y, direction.x) * (width / 2 / length);
    addQuad(from - normal, from + normal, to - normal, to + normal, color);
}

void DrawGeometry::drawDot(Vec2 position, float radius, Color4F color) {
    drawSolidCircle(position, radius, 24, color);
}

void DrawGeometry::drawLine(Vec2 from, Vec2 to, Color4F color) {
    addLine(from, to, lineWidth_, color);
}

void DrawGeometry::drawRect(Vec2 origin, Vec2 destination, Color4F color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    // Each side runs half a line width past its corners so the corners are filled.
    for (int i = 0; i < 4; ++i) {
        Vec2 from = corners[i];
        Vec2 to = corners[(i + 1) % 4];
        const Vec2 along = to - from;
        const float length = along.length();
        if (length <= 0)
            continue;
        // With line width 2, the side from (0,0) to (10,0) is drawn from (-1,0) to (11,0).
        const Vec2 extend = along * (lineWidth_ / 2 / length);
        addLine(from - extend, to + extend, lineWidth_, color);
    }
}

void DrawGeometry::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    addQuad(origin, {destination.x, origin.y}, {origin.x, destination.y}, destination, color);
}

void DrawGeometry::drawSolidPoly(std::span<const Vec2> points, Color4F fill, float borderWidth,
                                 Color4F border) {
    // The limit is checked before the fill is added, so a polygon that is too large loses its
    // border as well.
    if (points.size() < 3 || vertices_.size() + points.size() > maxVertices)
        return;
    if (fill.a > 0) {
        const auto base = static_cast<uint16_t>(vertices_.size());
        for (Vec2 p : points)
            vertices_.push_back({p, fill});
        // A fan around the first point: 5 points give the triangles 0-1-2, 0-2-3 and 0-3-4. It
        // fills correctly only when the polygon is convex.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            indices_.push_back(base);
            indices_.push_back(static_cast<uint16_t>(base + i));
            indices_.push_back(static_cast<uint16_t>(base + i + 1));
        }
    }
    if (borderWidth > 0 && border.a > 0) {
        // The modulo joins the last point to the first. Each border line is centred on its edge,
        // so half its width lies outside the polygon.
        for (size_t i = 0; i < points.size(); ++i)
            addLine(points[i], points[(i + 1) % points.size()], borderWidth, border);
    }
}

void DrawGeometry::drawCircle(Vec2 center, float radius, float angle, unsigned segments, bool lineToCenter,
                              Color4F color) {
    segments = std::max(3u, segments);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    auto point = [&](unsigned i) {
        const float a = angle + step * static_cast<float>(i);
        return center + Vec2(std::cos(a), std::sin(a)) * radius;
    };
    // The last line ends at point(segments), a full turn past point(0), which closes the outline.
    for (unsigned i = 0; i < segments; ++i)
        addLine(point(i), point(i + 1), lineWidth_, color);
    if (lineToCenter)
        addLine(center, point(0), lineWidth_, color);
}

void DrawGeometry::drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4F color) {
    // At least 3 points make a polygon, and the cap of 1024 bounds the vertices one circle can
    // use.
    segments = std::clamp(segments, 3u, 1024u);
    std::vector<Vec2> points(segments);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (unsigned i = 0; i < segments; ++i) {
        points[i] = center + Vec2(std::cos(step * i), std::sin(step * i)) * radius;
    }
    drawSolidPoly(points, color, 0, {});
}

void DrawGeometry::clear() {
    vertices_.clear();
    indices_.clear();
}

bool DrawGeometry::covers(Vec2 point) const {
    // Twice the signed area of the triangle a, b, p.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) {
        // Positive when p lies to the left of a to b with y up: for (0,0), (4,0) and (1,1) it is
        // 4.
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vec2 a = vertices_[indices_[i]].position;
        const Vec2 b = vertices_[indices_[i + 1]].position;
        const Vec2 c = vertices_[indices_[i + 2]].position;
        if (side(a, b, c) == 0)
            continue;  // a collapsed triangle draws nothing
        const float ab = side(a, b, point);
        const float bc = side(b, c, point);
        const float ca = side(c, a, point);
        // Inside or on an edge: no two sides of opposite sign, whichever way the triangle winds.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0))
            return true;
    }
    return false;
}

void DrawGeometry::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity,
                        BlendFunc blend) const {
    if (indices_.empty())
        return;
    // The buffer keeps its capacity between draws; it is mutable because draw is const.
    scratch_.resize(vertices_.size());
    const float scale = static_cast<float>(opacity) / 255.0f;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const LocalVertex& v = vertices_[i];
        const Vec2 world = toWorld.apply(v.position);
        // Opacity scales alpha before the channels are multiplied by it. With alpha 0.5 and
        // opacity 128, a is about 0.251, so alpha is stored as 64 and a full red channel also as
        // 64.
        const float a = std::clamp(v.color.a * scale, 0.0f, 1.0f);
        auto channel = [a](float c) {
            return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * a * 255));
        };
        scratch_[i] = {world.x, world.y, 0, 0,
                       Color4B(channel(v.color.r), channel(v.color.g), channel(v.color.b),
                               static_cast<uint8_t>(std::lround(a * 255)))};
    }
    renderer.drawTriangles(0, scratch_, indices_, blend);
}

}  // namespace engine
