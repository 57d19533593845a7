/*
 * Gathers triangles that share a texture and blend function into one vertex and index batch, which
 * flush hands to GL as a single draw call. A batch is drawn under whatever GL state holds at that
 * moment, so calls that change clipping, stencil or target flush first. surface_ holds the
 * framebuffer, view and clip stacks in force; render targets save it on savedSurfaces_ and restore
 * it, and bindSurface puts it back into GL. The program, vertex array and buffers bound in
 * initialize stay bound, and later uploads, uniforms and draws depend on that.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// World points become clip coordinates by one scale and one offset per axis, which bindSurface
// works out from the view rectangle.
constexpr const char* vertexSource = R"(#version 300 es
in vec2 a_position;
in vec2 a_texCoord;
in vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
out vec2 v_texCoord;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// A discarded fragment writes neither colour nor stencil, which is how a mask's transparent texels
// stay out of the mask. Alpha is at least 0, so a threshold of -1 discards nothing.
constexpr const char* fragmentSource = R"(#version 300 es
precision mediump float;
in vec2 v_texCoord;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
out vec4 o_color;
void main() {
    vec4 color = texture(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    o_color = color;
}
)";

// With at most 65535 vertices the highest index is 65534, which fits the 16-bit indices.
constexpr size_t maxBatchVertices = 65535;
// One level for each bit of the 8-bit stencil buffer that makeTarget allocates.
constexpr size_t maxStencilLevels = 8;

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Leaves the new texture bound, which is harmless to a pending batch because flush binds its own.
// The linear minifying filter matters: GL's default expects mipmaps, and without them the texture
// would be incomplete.
GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null pixels reserve storage with undefined contents, as render targets do before their first
    // clear.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(Screen screen) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(screen));
    if (!renderer->initialize())
        return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(Screen screen) : screen_(screen) {}

// Sets up the state the other methods rely on: the program in use, the vertex array with both
// buffers bound, blending on, and texture unit 0 active. When it returns false, create drops the
// renderer and the destructor frees whatever had been made, skipping names that are still 0.
bool GlRenderer::initialize() {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        if (fragment)
            glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram;
    // the numbers match the glVertexAttribPointer calls below.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glBindAttribLocation(program_, 2, "a_color");
    glLinkProgram(program_);
    // While attached, the shaders are merely marked for deletion; GL frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked)
        return false;
    glUseProgram(program_);
    projectionScale_ = glGetUniformLocation(program_, "u_scale");
    projectionOffset_ = glGetUniformLocation(program_, "u_offset");
    alphaThreshold_ = glGetUniformLocation(program_, "u_alphaThreshold");
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glUniform1f(alphaThreshold_, -1.0f);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The pointers are byte offsets into the bound vertex buffer, so a change to Vertex's layout
    // must keep these types and component counts in step.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    // Normalised: colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));

    const uint8_t white[4] = {255, 255, 255, 255};
    // A white texel multiplies to the vertex colour itself, so untextured triangles can use the
    // same shader.
    whiteTexture_ = makeTexture(1, 1, white);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    return glGetError() == GL_NO_ERROR;
}

// Needs the context current. Textures of render targets are also in textures_, so the first loop
// covers them and the second deletes just the framebuffers and renderbuffers.
GlRenderer::~GlRenderer() {
    for (auto& [id, texture] : textures_)
        glDeleteTextures(1, &texture.name);
    for (auto& [id, target] : targets_) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depthStencil);
    }
    if (screenTarget_.framebuffer)
        releaseTarget(screenTarget_);
    if (whiteTexture_)
        glDeleteTextures(1, &whiteTexture_);
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    if (vertexArray_)
        glDeleteVertexArrays(1, &vertexArray_);
    if (program_)
        glDeleteProgram(program_);
}

// Returns 0 for a size that is not positive or for too few bytes: 2 by 3 pixels need 24. An empty
// span is accepted and leaves the pixels undefined, which makeTarget uses. Ids are the renderer's
// own and start at 1, keeping 0 free for "no texture".
TextureId GlRenderer::createTexture(int widthPx, int heightPx, std::span<const uint8_t> premultipliedRgba) {
    if (widthPx <= 0 || heightPx <= 0)
        return 0;
    // Widened before multiplying, so large sizes do not overflow int.
    const size_t needed = static_cast<size_t>(widthPx) * heightPx * 4;
    if (!premultipliedRgba.empty() && premultipliedRgba.size() < needed)
        return 0;
    GLuint name =
        makeTexture(widthPx, heightPx, premultipliedRgba.empty() ? nullptr : premultipliedRgba.data());
    TextureId id = nextTexture_++;
    textures_[id] = {name, widthPx, heightPx};
    return id;
}

// An unknown id is ignored. If the pending batch uses this texture it is drawn first; after the
// erase, flush would no longer find the id and would draw those triangles white.
void GlRenderer::destroyTexture(TextureId texture) {
    auto found = textures_.find(texture);
    if (found == textures_.end())
        return;
    if (batchTexture_ == texture)
        flush();
    glDeleteTextures(1, &found->second.name);
    textures_.erase(found);
}

// The colour texture goes through createTexture so that it has an ordinary id which drawTriangles
// accepts. Building the target binds its framebuffer, so the current surface's framebuffer is
// bound again at the end.
GlRenderer::GlTarget GlRenderer::makeTarget(int widthPx, int heightPx) {
    GlTarget target;
    target.width = widthPx;
    target.height = heightPx;
    target.texture = createTexture(widthPx, heightPx, {});
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures_[target.texture].name, 0);
    glGenRenderbuffers(1, &target.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, widthPx, heightPx);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depthStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    return target;
}

// The target owns its texture, so the texture id dies here too. Resetting the struct zeroes the
// framebuffer name, which ensureScreenFramebuffer and the destructor read as "no target".
void GlRenderer::releaseTarget(GlTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depthStencil);
    destroyTexture(target.texture);
    target = {};
}

// Keeps the framebuffer from frame to frame and rebuilds it when the size changes.
void GlRenderer::ensureScreenFramebuffer(int widthPx, int heightPx) {
    if (screenTarget_.framebuffer && screenTarget_.width == widthPx && screenTarget_.height == heightPx)
        return;
    if (screenTarget_.framebuffer)
        releaseTarget(screenTarget_);
    screenTarget_ = makeTarget(widthPx, heightPx);
}

// Starts from a blank state: triangles still queued and render targets still open from before are
// dropped, not drawn. The size is raised to at least 1 by 1 so that the offscreen target can be
// created.
void GlRenderer::beginFrame(int widthPx, int heightPx, const Rect& viewPoints, Color4F clearColor) {
    drawCalls_ = 0;
    batchVertices_.clear();
    batchIndices_.clear();
    savedSurfaces_.clear();
    widthPx = std::max(1, widthPx);
    heightPx = std::max(1, heightPx);
    surface_ = {};
    if (screen_ == Screen::Offscreen) {
        ensureScreenFramebuffer(widthPx, heightPx);
        surface_.framebuffer = screenTarget_.framebuffer;
        surface_.flipped = true;
    }
    surface_.width = widthPx;
    surface_.height = heightPx;
    surface_.view = viewPoints;
    // Must come before the clear: with empty clip stacks it turns the scissor off and colour
    // writes on, both of which glClear obeys.
    bindSurface();
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    // glClear also obeys the stencil write mask, which applyStencil may have left at 0 or at a
    // single bit.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Closes render targets that were left open, so the frame ends on the surface it began with.
void GlRenderer::endFrame() {
    flush();
    while (!savedSurfaces_.empty())
        endRenderTarget();
    // An offscreen frame has no swap to hand its commands to the driver, which would otherwise queue every
    // frame's commands and vertex data without end; finishing it keeps one frame's worth in memory.
    if (screen_ == Screen::Offscreen)
        glFinish();
}

// Brings GL in line with surface_: framebuffer, viewport, projection, scissor and stencil. Each
// axis of the view maps to -1..1. A view starting at x = 100 and 200 wide gives sx = 0.01 and ox =
// -2, so x = 100 lands on -1 and x = 300 on 1. An empty view gets scale 0 instead of a division by
// zero.
void GlRenderer::bindSurface() {
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    glViewport(0, 0, surface_.width, surface_.height);
    const Rect& view = surface_.view;
    float sx = view.size.width > 0 ? 2.0f / view.size.width : 0.0f;
    float sy = view.size.height > 0 ? 2.0f / view.size.height : 0.0f;
    float ox = -1.0f - view.origin.x * sx;
    float oy = -1.0f - view.origin.y * sy;
    // Negating y puts the top of the view in framebuffer row 0, the row glReadPixels returns
    // first.
    if (surface_.flipped) {
        sy = -sy;
        oy = -oy;
    }
    glUniform2f(projectionScale_, sx, sy);
    glUniform2f(projectionOffset_, ox, oy);
    applyScissor();
    applyStencil();
}

// Queues the triangles; GL sees them at the next flush. A call with more vertices than one batch
// can hold draws nothing.
void GlRenderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const uint16_t> indices, BlendFunc blend) {
    if (vertices.empty() || indices.empty() || vertices.size() > maxBatchVertices)
        return;
    if (texture != batchTexture_ || blend != batchBlend_ ||
        batchVertices_.size() + vertices.size() > maxBatchVertices) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    // Indices count from the start of their own call, so they are shifted past the vertices
    // already queued: with 4 pending, index 2 becomes 6.
    const auto base = static_cast<uint16_t>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    for (uint16_t index : indices) {
        if (index < vertices.size())
            batchIndices_.push_back(static_cast<uint16_t>(base + index));
    }
}

// Draws the pending batch under the current GL state and empties it. Does nothing in GL when no
// indices are queued, so calling it again costs little.
void GlRenderer::flush() {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    auto found = textures_.find(batchTexture_);
    // Texture id 0 and ids no longer registered both fall back to the white texel.
    glBindTexture(GL_TEXTURE_2D, found == textures_.end() ? whiteTexture_ : found->second.name);
    if (batchBlend_ == BlendFunc::Additive) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Each flush gives the buffers new storage, so GL need not wait for an earlier draw that still
    // reads the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVertices_.size() * sizeof(Vertex)),
                 batchVertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices_.size() * sizeof(uint16_t)),
                 batchIndices_.data(), GL_STREAM_DRAW);
    // Null here means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batchIndices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

// The stack holds clips already intersected with their enclosing ones, so applyScissor needs just
// the top entry. The flush draws earlier triangles under the old clip.
void GlRenderer::pushScissor(const Rect& worldPoints) {
    flush();
    Rect clip = surface_.scissors.empty() ? worldPoints : surface_.scissors.back().intersection(worldPoints);
    surface_.scissors.push_back(clip);
    applyScissor();
}

void GlRenderer::popScissor() {
    if (surface_.scissors.empty())
        return;
    flush();
    surface_.scissors.pop_back();
    applyScissor();
}

void GlRenderer::applyScissor() {
    if (surface_.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& clip = surface_.scissors.back();
    const Rect& view = surface_.view;
    if (view.size.width <= 0 || view.size.height <= 0)
        return;
    // Pixels per point: a surface 200 pixels wide showing 100 points gives 2, so a clip from 10 to
    // 30 points covers pixels 20 to 60. Edges are rounded rather than sizes, so clips that share
    // an edge meet without a gap.
    const float px = static_cast<float>(surface_.width) / view.size.width;
    const float py = static_cast<float>(surface_.height) / view.size.height;
    const long x0 = std::lround((clip.minX() - view.minX()) * px);
    const long x1 = std::lround((clip.maxX() - view.minX()) * px);
    long y0 = std::lround((clip.minY() - view.minY()) * py);
    long y1 = std::lround((clip.maxY() - view.minY()) * py);
    if (surface_.flipped) {
        // A flipped surface counts rows from the top of the view: at height 100, rows 10 to 30
        // become 70 to 90.
        const long top = surface_.height - y1;
        y1 = surface_.height - y0;
        y0 = top;
    }
    glEnable(GL_SCISSOR_TEST);
    // Clips that do not overlap may give a negative extent, which glScissor rejects; 0 clips
    // everything away.
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(std::max(0L, x1 - x0)),
              static_cast<GLsizei>(std::max(0L, y1 - y0)));
}

// Each nesting level owns one stencil bit: a pixel shows content when every level's bit is set (plain
// masks) or clear (inverted masks), which intersects nested clips without counting.
void GlRenderer::applyStencil() {
    if (surface_.stencils.empty()) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glUniform1f(alphaThreshold_, -1.0f);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    GLuint testMask = 0;
    GLuint reference = 0;
    // A plain level 0 with an inverted level 1, both showing content, gives testMask 0b11 and
    // reference 0b01: bit 0 must be set and bit 1 clear. A level still being shaped is not tested.
    for (size_t level = 0; level < std::min(surface_.stencils.size(), maxStencilLevels); ++level) {
        const StencilLevel& stencil = surface_.stencils[level];
        if (!stencil.contentStarted)
            continue;
        testMask |= 1u << level;
        if (!stencil.inverted)
            reference |= 1u << level;
    }
    const StencilLevel& top = surface_.stencils.back();
    // While the innermost mask is being shaped, its triangles leave colour alone and set their own
    // bit wherever a fragment survives the threshold. Enclosing masks are not tested here; the
    // content drawn later tests their bits as well.
    if (!top.contentStarted && surface_.stencils.size() <= maxStencilLevels) {
        const GLuint bit = 1u << (surface_.stencils.size() - 1);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(bit);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(bit), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUniform1f(alphaThreshold_, maskThreshold_);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content must not change the stencil, or it would alter the masks that clip it.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), testMask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glUniform1f(alphaThreshold_, -1.0f);
}

// Opens a level whose draws shape the mask until beginStencilContent. The flush keeps earlier
// triangles out of the mask.
void GlRenderer::beginStencilMask(bool inverted, float alphaThreshold) {
    flush();
    if (surface_.stencils.size() >= maxStencilLevels) {
        // Deeper than the stencil has bits: the level still nests but clips nothing further.
        surface_.stencils.push_back({inverted, true});
        return;
    }
    // A threshold of 1 or more means the mask's geometry counts whole, transparent texels included.
    maskThreshold_ = alphaThreshold >= 1.0f ? -1.0f : alphaThreshold;
    surface_.stencils.push_back({inverted, false});
    applyStencil();
}

void GlRenderer::beginStencilContent() {
    if (surface_.stencils.empty())
        return;
    // The queued triangles are the mask's shape, so they must be drawn before the level switches
    // from writing its bit to testing it.
    flush();
    surface_.stencils.back().contentStarted = true;
    applyStencil();
}

void GlRenderer::endStencil() {
    if (surface_.stencils.empty())
        return;
    // Draws the remaining content while its mask is still tested.
    flush();
    const size_t level = surface_.stencils.size() - 1;
    surface_.stencils.pop_back();
    // Clears just this level's bit, so the next mask at the same depth starts empty while
    // enclosing masks keep theirs: level 2 clears 0b100 and leaves 0b011. The scissor is lifted
    // because it would limit the clear and leave old bits outside it.
    if (level < maxStencilLevels) {
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(1u << level);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor();
    }
    applyStencil();
}

RenderTargetId GlRenderer::createRenderTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0)
        return 0;
    flush();
    RenderTargetId id = nextTarget_++;
    targets_[id] = makeTarget(widthPx, heightPx);
    return id;
}

// The texture belongs to the target: the id stops working once the target is destroyed. An unknown
// target gives 0.
TextureId GlRenderer::renderTargetTexture(RenderTargetId target) const {
    auto found = targets_.find(target);
    return found == targets_.end() ? 0 : found->second.texture;
}

void GlRenderer::destroyRenderTarget(RenderTargetId target) {
    auto found = targets_.find(target);
    if (found == targets_.end())
        return;
    // Pending triangles may sample the target's texture, so they are drawn before it goes.
    flush();
    releaseTarget(found->second);
    targets_.erase(found);
}

void GlRenderer::beginRenderTarget(RenderTargetId target, const Rect& viewPoints, Color4F clearColor) {
    auto found = targets_.find(target);
    if (found == targets_.end())
        return;
    flush();
    // The new surface starts with empty scissor and stencil stacks, so clipping around the target
    // does not reach into it. The flush just before sends queued triangles to the outer surface.
    savedSurfaces_.push_back(surface_);
    surface_ = {};
    surface_.framebuffer = found->second.framebuffer;
    surface_.width = found->second.width;
    surface_.height = found->second.height;
    surface_.view = viewPoints;
    bindSurface();
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::endRenderTarget() {
    if (savedSurfaces_.empty())
        return;
    // Queued triangles belong to the target, so they are drawn before the outer surface returns.
    // The outer masks need no redrawing: each framebuffer has its own stencil buffer, so their
    // bits are still there.
    flush();
    surface_ = std::move(savedSurfaces_.back());
    savedSurfaces_.pop_back();
    bindSurface();
}

// Draws anything pending, then copies the pixels. The image is empty when there is no frame size
// yet, as before the first beginFrame.
Image GlRenderer::readFrame() {
    flush();
    Image image;
    GLuint framebuffer = screen_ == Screen::Offscreen ? screenTarget_.framebuffer : 0;
    int width = screen_ == Screen::Offscreen ? screenTarget_.width : surface_.width;
    int height = screen_ == Screen::Offscreen ? screenTarget_.height : surface_.height;
    if (width <= 0 || height <= 0 || (screen_ == Screen::Offscreen && !framebuffer))
        return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // Draws that follow expect the current surface to be bound.
    glBindFramebuffer(GL_FRAMEBUFFER, surface_.framebuffer);
    if (screen_ == Screen::Window) {
        const size_t row = static_cast<size_t>(width) * 4;
        // The default framebuffer reads back bottom row first, so rows are swapped end for end.
        // With 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays. Offscreen frames were drawn
        // flipped and need no swap.
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(image.rgba.begin() + static_cast<ptrdiff_t>(y * row),
                             image.rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                             image.rgba.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
        }
    }
    return image;
}

}  // namespace engine
