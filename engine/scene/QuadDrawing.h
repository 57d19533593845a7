#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// Texture coordinates of a quad's top-left (u0, v0) and bottom-right (u1, v1) corners; v grows downwards,
// as texture rows do.
struct TexCoords {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A colour and an opacity (0-255) as the renderer's premultiplied vertex colour.
Color4B premultipliedColor(Color3B color, uint8_t opacity);
Color4B premultipliedColor(Color4B color, uint8_t opacity);

// Draws a node-space rectangle through the node-to-world transform.
void drawQuad(Renderer& renderer, TextureId texture, const AffineTransform& toWorld, const Rect& local,
              TexCoords uv, Color4B premultiplied, BlendFunc blend = BlendFunc::Premultiplied);

// Draws a rectangle whose four corners have their own colours (bottom-left, bottom-right, top-left,
// top-right).
void drawColoredQuad(Renderer& renderer, const AffineTransform& toWorld, const Rect& local,
                     const Color4B corners[4]);

}  // namespace engine
