#pragma once

#include <memory>
#include <string>

#include "engine/render/GlContextAttributes.h"

struct SDL_Window;

namespace engine {

// A desktop window with a current OpenGL ES 3 context (SDL's video subsystem is started and stopped with it).
class SdlGlWindow {
  public:
    static std::unique_ptr<SdlGlWindow> create(const std::string& title, int widthPx, int heightPx,
                                               const GlContextAttributes& attributes,
                                               std::string* error = nullptr);
    ~SdlGlWindow();
    SdlGlWindow(const SdlGlWindow&) = delete;
    SdlGlWindow& operator=(const SdlGlWindow&) = delete;

    void swap();
    // The drawable's size in pixels (larger than the window on high-density screens).
    void drawableSize(int& widthPx, int& heightPx) const;
    SDL_Window* window() const { return window_; }

  private:
    SdlGlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
