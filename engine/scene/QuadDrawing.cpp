/*
 * Turns rectangles in node space into quads for the renderer. Both draw functions transform the
 * four corners to world points on the CPU and order them bottom-left, bottom-right, top-left,
 * top-right, so the same six indices make two triangles in each.
 */
#include "engine/scene/QuadDrawing.h"

namespace engine {

Color4B premultipliedColor(Color3B color, uint8_t opacity) {
    return premultipliedColor(Color4B(color, 255), opacity);
}

Color4B premultipliedColor(Color4B color, uint8_t opacity) {
    // Alpha is scaled first and then scales the channels, rounding down: red 200 with alpha 255
    // and opacity 128 gives alpha 128 and red 200 * 128 / 255 = 100. No channel can end up above
    // alpha.
    const unsigned a = color.a * opacity / 255;
    return {static_cast<uint8_t>(color.r * a / 255), static_cast<uint8_t>(color.g * a / 255),
            static_cast<uint8_t>(color.b * a / 255), static_cast<uint8_t>(a)};
}

void drawQuad(Renderer& renderer, TextureId texture, const AffineTransform& toWorld, const Rect& local,
              TexCoords uv, Color4B premultiplied, BlendFunc blend) {
    const Vec2 bl = toWorld.apply({local.minX(), local.minY()});
    const Vec2 br = toWorld.apply({local.maxX(), local.minY()});
    const Vec2 tl = toWorld.apply({local.minX(), local.maxY()});
    const Vec2 tr = toWorld.apply({local.maxX(), local.maxY()});
    // Node y grows upwards but v grows downwards, so the bottom corners take v1 and the top ones
    // v0.
    const Vertex vertices[4] = {{bl.x, bl.y, uv.u0, uv.v1, premultiplied},
                                {br.x, br.y, uv.u1, uv.v1, premultiplied},
                                {tl.x, tl.y, uv.u0, uv.v0, premultiplied},
                                {tr.x, tr.y, uv.u1, uv.v0, premultiplied}};
    static constexpr uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.drawTriangles(texture, vertices, indices, blend);
}

void drawColoredQuad(Renderer& renderer, const AffineTransform& toWorld, const Rect& local,
                     const Color4B corners[4]) {
    const Vec2 points[4] = {
        toWorld.apply({local.minX(), local.minY()}), toWorld.apply({local.maxX(), local.minY()}),
        toWorld.apply({local.minX(), local.maxY()}), toWorld.apply({local.maxX(), local.maxY()})};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {points[i].x, points[i].y, 0, 0, corners[i]};
    static constexpr uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    // The corner colours go out unchanged under a premultiplied blend, so callers must premultiply
    // them.
    renderer.drawTriangles(0, vertices, indices, BlendFunc::Premultiplied);
}

}  // namespace engine
