#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL ES 3 context with no window and no display server (Mesa's surfaceless platform, which falls back
// to its software rasteriser when no GPU is there). Draw into framebuffer objects: the context has no
// surface.
class EglOffscreenContext {
  public:
    // Null, with the reason in *error, when no such context can be had here.
    static std::unique_ptr<EglOffscreenContext> create(std::string* error = nullptr);
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    bool makeCurrent();

  private:
    EglOffscreenContext() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
