#pragma once

#include <string>

#include "engine/render/GlContextAttributes.h"

namespace engine {

// What the host was asked on its command line that the program acts on itself.
struct HostOptions {
    bool autoplay = false;  // the program's own test bot plays
    int levels = 0;         // with autoplay: end the run after this many won levels (0: never)
};

// What a program built on the engine gives the host that runs it. The host asks for the context attributes
// before the GL surface exists, calls didFinishLaunching once the frame loop is ready, and the background and
// foreground hooks whenever the program loses and regains the screen.
class Application {
  public:
    virtual ~Application() = default;

    virtual GlContextAttributes glContextAttributes() { return {}; }
    // Before launch.
    virtual void setHostOptions(const HostOptions& options) {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Asked after every frame; true ends the run as a window close would.
    virtual bool isFinished() const { return false; }
    // Asked after every frame too: a message ends the run the same way, as a failure the host reports.
    virtual std::string failure() const { return {}; }
};

}  // namespace engine
