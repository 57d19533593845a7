/*
 * Declares a renderer whose output is data: rendering calls become Command records that can be
 * read back through the inspection methods. Resource calls change two maps instead and leave no
 * command. Commands last until the next beginFrame or clearCommands, while textures, targets, the
 * frame count and the nesting depths carry on across frames.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing; keeps texture and target sizes and records every call since the last beginFrame, for tests
// and headless runs. It needs no pixels, so image files are never decoded for it.
class NullRenderer : public Renderer {
  public:
    enum class CommandKind {
        BeginFrame,
        EndFrame,
        DrawTriangles,
        PushScissor,
        PopScissor,
        BeginStencilMask,
        BeginStencilContent,
        EndStencil,
        BeginRenderTarget,
        EndRenderTarget,
    };

    // One record type serves all kinds. Fields that a kind does not use keep the defaults below,
    // so a PopScissor command still has texture 0 and an empty vertex list.
    struct Command {
        // Must stay implicit: push_back({CommandKind::EndFrame}) relies on converting a kind to a
        // Command.
        Command(CommandKind k)
            : kind(k) {}  // NOLINT(google-explicit-constructor): commands are built from kinds
        CommandKind kind;
        TextureId texture = 0;
        RenderTargetId target = 0;
        BlendFunc blend = BlendFunc::Premultiplied;
        // Copies of the caller's spans, so they stay readable after the caller's buffers are gone.
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        Rect rect;  // frame / target view, or scissor rectangle
        bool inverted = false;
        float alphaThreshold = 0;
    };

    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    std::string backendName() const override { return "null"; }
    bool drawsPixels() const override { return false; }

    TextureId createTexture(int widthPx, int heightPx, std::span<const uint8_t> premultipliedRgba) override;
    void destroyTexture(TextureId texture) override;

    void beginFrame(int widthPx, int heightPx, const Rect& viewPoints, Color4F clearColor) override;
    void endFrame() override;

    void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       BlendFunc blend) override;

    void pushScissor(const Rect& worldPoints) override;
    void popScissor() override;

    void beginStencilMask(bool inverted, float alphaThreshold) override;
    void beginStencilContent() override;
    void endStencil() override;

    RenderTargetId createRenderTarget(int widthPx, int heightPx) override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    void destroyRenderTarget(RenderTargetId target) override;
    void beginRenderTarget(RenderTargetId target, const Rect& viewPoints, Color4F clearColor) override;
    void endRenderTarget() override;

    // No pixels exist here, so the result is a default Image.
    Image readFrame() override { return {}; }

    // Inspection
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<const Command*> commandsOf(CommandKind kind) const;
    size_t drawCount() const;
    size_t vertexCount() const;
    std::optional<PixelSize> textureSize(TextureId texture) const;
    size_t textureCount() const { return textures_.size(); }
    size_t renderTargetCount() const { return targets_.size(); }
    // Counts endFrame calls; a frame still open is not included.
    int frameCount() const { return frames_; }
    PixelSize frameSize() const { return frameSize_; }
    // Open nesting right now; each is 0 after a balanced frame.
    int scissorDepth() const { return scissorDepth_; }
    int stencilDepth() const { return stencilDepth_; }
    int renderTargetDepth() const { return targetDepth_; }
    // Empties the log only; textures, targets, frame count and depths stay as they are.
    void clearCommands() { commands_.clear(); }

  private:
    // The texture is also an entry in textures_, and destroyRenderTarget removes both.
    struct Target {
        PixelSize size;
        TextureId texture = 0;
    };

    std::vector<Command> commands_;
    std::map<TextureId, PixelSize> textures_;
    std::map<RenderTargetId, Target> targets_;
    TextureId nextTexture_ = 1;
    RenderTargetId nextTarget_ = 1;
    int frames_ = 0;
    PixelSize frameSize_;
    // beginFrame does not reset the three depths, so an unpaired call in one frame still shows in
    // later ones.
    int scissorDepth_ = 0;
    int stencilDepth_ = 0;
    int targetDepth_ = 0;
};

}  // namespace engine
