/*
 * Opens an OpenGL ES 3 context through EGL alone, so frames can be drawn into framebuffer objects
 * without a window. create asks for each extension before using what it offers, and every early
 * exit fills the optional error text and returns null. On success the context is already current
 * on the calling thread, and the returned object destroys it when it goes.
 */
#include "engine/render/gl/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {

namespace {

bool hasExtension(const char* list, const char* name) {
    if (!list)
        return false;
    const size_t length = std::strlen(name);
    // Extension lists are separated by spaces, so a hit counts only as a whole word: looking for
    // "EGL_foo" in "EGL_foo_bar EGL_foo" passes over the first hit, which is followed by '_', and
    // accepts the second.
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name)) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    }
    return false;
}

void setError(std::string* error, const char* message) {
    if (error)
        *error = message;
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(std::string* error) {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        setError(error, "EGL has no surfaceless platform");
        return nullptr;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        setError(error, "eglGetPlatformDisplayEXT is missing");
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        setError(error, "cannot initialise the surfaceless EGL display");
        return nullptr;
    }
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    // The no-config extension permits EGL_NO_CONFIG_KHR at creation below, and the surfaceless one
    // permits makeCurrent to bind with EGL_NO_SURFACE.
    if (!hasExtension(displayExtensions, "EGL_KHR_surfaceless_context") ||
        !hasExtension(displayExtensions, "EGL_KHR_no_config_context") || !eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        setError(error, "EGL cannot make a context without a surface");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        setError(error, "cannot create an OpenGL ES 3 context");
        return nullptr;
    }
    std::unique_ptr<EglOffscreenContext> result(new EglOffscreenContext);
    result->display_ = display;
    result->context_ = context;
    // On failure the unique_ptr runs the destructor, which destroys the context.
    if (!result->makeCurrent()) {
        setError(error, "cannot make the offscreen context current");
        return nullptr;
    }
    return result;
}

EglOffscreenContext::~EglOffscreenContext() {
    // Unbound first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The display stays initialised: it is shared by the whole process, and terminating it unloads the
    // driver.
    eglDestroyContext(display_, context_);
}

bool EglOffscreenContext::makeCurrent() {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace engine
