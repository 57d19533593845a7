/*
 * Checks the renderer back end that draws no pixels: which textures and render targets it keeps
 * sizes for, and which calls it records during a frame. Textures and targets are looked up by the
 * id their creation returned, until they are destroyed. Calls made during a frame land in one list
 * in call order, which can be read back whole or filtered by kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/null/NullRenderer.h"

namespace {

using engine::NullRenderer;
using Kind = NullRenderer::CommandKind;

TEST(NullRendererTest, KeepsTextureAndTargetSizes) {
    NullRenderer renderer;
    // 4 x 3 pixels at four bytes each make 48 bytes. The 4 x 4 texture below would need 64, so the
    // same buffer is refused with id 0.
    std::vector<uint8_t> pixels(4 * 3 * 4, 255);
    engine::TextureId texture = renderer.createTexture(4, 3, pixels);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(renderer.textureSize(texture)->width, 4);
    EXPECT_EQ(renderer.textureSize(texture)->height, 3);
    EXPECT_EQ(renderer.createTexture(4, 4, pixels), 0u);  // wrong byte count
    EXPECT_EQ(renderer.createTexture(0, 4, {}), 0u);
    renderer.destroyTexture(texture);
    EXPECT_FALSE(renderer.textureSize(texture).has_value());

    engine::RenderTargetId target = renderer.createRenderTarget(64, 32);
    engine::TextureId targetTexture = renderer.renderTargetTexture(target);
    EXPECT_EQ(renderer.textureSize(targetTexture)->width, 64);
    // Destroying the target also ends its texture, with no separate destroyTexture call.
    renderer.destroyRenderTarget(target);
    EXPECT_EQ(renderer.renderTargetTexture(target), 0u);
    EXPECT_FALSE(renderer.textureSize(targetTexture).has_value());
    EXPECT_TRUE(renderer.readFrame().rgba.empty());
}

TEST(NullRendererTest, RecordsEveryCallOfAFrame) {
    NullRenderer renderer;
    renderer.beginFrame(640, 960, engine::Rect(0, 0, 320, 480), {0, 0, 0, 1});
    engine::Vertex quad[4];
    uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    renderer.pushScissor(engine::Rect(1, 2, 3, 4));
    // No texture with id 7 was created here; the record simply keeps the number as passed.
    renderer.drawTriangles(7, quad, indices, engine::BlendFunc::Additive);
    renderer.popScissor();
    renderer.beginStencilMask(true, 0.5f);
    renderer.beginStencilContent();
    renderer.endStencil();
    renderer.beginRenderTarget(1, engine::Rect(0, 0, 10, 10), {0, 0, 0, 0});
    renderer.endRenderTarget();
    renderer.endFrame();

    std::vector<Kind> kinds;
    for (const auto& command : renderer.commands())
        kinds.push_back(command.kind);
    EXPECT_EQ(kinds,
              (std::vector<Kind>{Kind::BeginFrame, Kind::PushScissor, Kind::DrawTriangles, Kind::PopScissor,
                                 Kind::BeginStencilMask, Kind::BeginStencilContent, Kind::EndStencil,
                                 Kind::BeginRenderTarget, Kind::EndRenderTarget, Kind::EndFrame}));
    // Commands are handed out as pointers, so they are read here, before the next beginFrame
    // replaces the record.
    const auto* draw = renderer.commandsOf(Kind::DrawTriangles).front();
    EXPECT_EQ(draw->texture, 7u);
    EXPECT_EQ(draw->vertices.size(), 4u);
    EXPECT_EQ(draw->indices.size(), 6u);
    EXPECT_EQ(draw->blend, engine::BlendFunc::Additive);
    EXPECT_EQ(renderer.commandsOf(Kind::PushScissor).front()->rect, engine::Rect(1, 2, 3, 4));
    EXPECT_TRUE(renderer.commandsOf(Kind::BeginStencilMask).front()->inverted);
    EXPECT_EQ(renderer.scissorDepth(), 0);
    EXPECT_EQ(renderer.stencilDepth(), 0);
    EXPECT_EQ(renderer.frameCount(), 1);
    // Counts the quad's four vertices, not the six indices that refer to them.
    EXPECT_EQ(renderer.vertexCount(), 4u);

    renderer.beginFrame(640, 960, engine::Rect(0, 0, 320, 480), {0, 0, 0, 1});
    EXPECT_EQ(renderer.commands().size(), 1u);  // a new frame starts a new record
}

}  // namespace
