/*
 * Opens an SDL window with a double-buffered OpenGL ES 3 context and shows finished frames through
 * swap. create leaves the new context current, as a GL renderer made afterwards requires. The
 * object owns the context, the window and one use of SDL's video subsystem, and gives them back in
 * that order.
 */
#include "engine/render/gl/SdlGlWindow.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlGlWindow> SdlGlWindow::create(const std::string& title, int widthPx, int heightPx,
                                                 const GlContextAttributes& attributes, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamplingCount);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Made before the window so that a later failure cleans up through the destructor, which skips
    // members still null.
    std::unique_ptr<SdlGlWindow> result(new SdlGlWindow);
    result->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                       heightPx, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!result->window_) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    result->context_ = SDL_GL_CreateContext(result->window_);
    if (!result->context_) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    // Asks for swaps to wait for the display's vertical refresh.
    SDL_GL_SetSwapInterval(1);
    return result;
}

SdlGlWindow::~SdlGlWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

// With high-DPI allowed, this size in pixels can exceed the one passed to create, so viewports
// should use this one.
void SdlGlWindow::drawableSize(int& widthPx, int& heightPx) const {
    SDL_GL_GetDrawableSize(window_, &widthPx, &heightPx);
}

}  // namespace engine
