#pragma once

#include <memory>
#include <string>

#include "desktop/CommandLine.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"

namespace quillmoor {

class RenderHost;

// Runs an application the way a phone would host it: services set up from the options, a window (or an
// offscreen frame), the frame loop, mouse as one touch, and the background and foreground hooks.
class Player {
  public:
    // A headless run plays no sound unless it is given a back end to listen with (a recording one).
    Player(PlayerOptions options, std::string resourceRoot,
           std::unique_ptr<engine::AudioEngine> headlessAudio = nullptr);
    ~Player();

    // The exit code: 0 after a clean run, 1 when the window, the renderer or the screenshot failed or the
    // application ended its run as a failure.
    int run(engine::Application& application);

  private:
    void configureServices(bool headless);
    bool openRenderer(engine::Application& application);
    void finish(engine::Application& application, bool inBackground);

    PlayerOptions options_;
    std::string resourceRoot_;
    std::unique_ptr<RenderHost> host_;
    std::shared_ptr<engine::ManualClockSource> virtualClock_;  // headless only
    std::unique_ptr<engine::AudioEngine> headlessAudio_;
};

}  // namespace quillmoor
