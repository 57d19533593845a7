/*
 * Keeps a log in place of drawing: each frame, draw, scissor, stencil and target call appends one
 * Command to commands_, and beginFrame empties that log, so it holds the current frame. Textures
 * and targets live in maps from id to size and outlast frames. Three depth counters go up on a
 * begin or push and down on the matching end or pop. The inspection methods derive their results
 * from the log and the maps.
 */
#include "engine/render/null/NullRenderer.h"

#include <algorithm>

namespace engine {

// Returns 0 for a size that is not positive or for pixel data of the wrong length. An empty span
// is accepted as a texture without pixels, which is how createRenderTarget calls it.
TextureId NullRenderer::createTexture(int widthPx, int heightPx, std::span<const uint8_t> premultipliedRgba) {
    if (widthPx <= 0 || heightPx <= 0)
        return 0;
    // Four bytes per pixel, so 2 x 3 pixels need 24 bytes. The casts come first so the product is
    // computed in size_t, not int.
    size_t expected = static_cast<size_t>(widthPx) * static_cast<size_t>(heightPx) * 4;
    if (!premultipliedRgba.empty() && premultipliedRgba.size() != expected)
        return 0;
    // Ids count up from 1 and destroyed ones are not handed back, leaving 0 to mean failure.
    TextureId id = nextTexture_++;
    textures_[id] = {widthPx, heightPx};
    return id;
}

void NullRenderer::destroyTexture(TextureId texture) {
    textures_.erase(texture);
}

void NullRenderer::beginFrame(int widthPx, int heightPx, const Rect& viewPoints, Color4F clearColor) {
    commands_.clear();
    frameSize_ = {widthPx, heightPx};
    Command command{CommandKind::BeginFrame};
    command.rect = viewPoints;
    commands_.push_back(std::move(command));
}

void NullRenderer::endFrame() {
    commands_.push_back({CommandKind::EndFrame});
    ++frames_;
}

void NullRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                 std::span<const uint16_t> indices, BlendFunc blend) {
    Command command{CommandKind::DrawTriangles};
    command.texture = texture;
    command.blend = blend;
    command.vertices.assign(vertices.begin(), vertices.end());
    command.indices.assign(indices.begin(), indices.end());
    commands_.push_back(std::move(command));
}

void NullRenderer::pushScissor(const Rect& worldPoints) {
    Command command{CommandKind::PushScissor};
    command.rect = worldPoints;
    commands_.push_back(std::move(command));
    ++scissorDepth_;
}

void NullRenderer::popScissor() {
    commands_.push_back({CommandKind::PopScissor});
    --scissorDepth_;
}

void NullRenderer::beginStencilMask(bool inverted, float alphaThreshold) {
    Command command{CommandKind::BeginStencilMask};
    command.inverted = inverted;
    command.alphaThreshold = alphaThreshold;
    commands_.push_back(std::move(command));
    ++stencilDepth_;
}

void NullRenderer::beginStencilContent() {
    commands_.push_back({CommandKind::BeginStencilContent});
}

void NullRenderer::endStencil() {
    commands_.push_back({CommandKind::EndStencil});
    --stencilDepth_;
}

RenderTargetId NullRenderer::createRenderTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0)
        return 0;
    // The colour texture is registered like an ordinary one, so textureSize and textureCount see
    // it too.
    TextureId texture = createTexture(widthPx, heightPx, {});
    RenderTargetId id = nextTarget_++;
    targets_[id] = {{widthPx, heightPx}, texture};
    return id;
}

TextureId NullRenderer::renderTargetTexture(RenderTargetId target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.texture;
}

void NullRenderer::destroyRenderTarget(RenderTargetId target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    // The texture goes first because its id is read from the target's entry.
    textures_.erase(it->second.texture);
    targets_.erase(it);
}

void NullRenderer::beginRenderTarget(RenderTargetId target, const Rect& viewPoints, Color4F clearColor) {
    Command command{CommandKind::BeginRenderTarget};
    command.target = target;
    command.rect = viewPoints;
    commands_.push_back(std::move(command));
    ++targetDepth_;
}

void NullRenderer::endRenderTarget() {
    commands_.push_back({CommandKind::EndRenderTarget});
    --targetDepth_;
}

// The pointers refer into commands_, so they hold only until the next recorded call or clear.
std::vector<const NullRenderer::Command*> NullRenderer::commandsOf(CommandKind kind) const {
    std::vector<const Command*> found;
    for (const Command& command : commands_) {
        if (command.kind == kind)
            found.push_back(&command);
    }
    return found;
}

size_t NullRenderer::drawCount() const {
    return commandsOf(CommandKind::DrawTriangles).size();
}

// Counts vertices, not indices: a quad of 4 vertices and 6 indices adds 4.
size_t NullRenderer::vertexCount() const {
    size_t count = 0;
    for (const Command* command : commandsOf(CommandKind::DrawTriangles))
        count += command->vertices.size();
    return count;
}

std::optional<NullRenderer::PixelSize> NullRenderer::textureSize(TextureId texture) const {
    auto it = textures_.find(texture);
    if (it == textures_.end())
        return std::nullopt;
    return it->second;
}

}  // namespace engine
