#pragma once

#include "engine/platform/Application.h"

namespace quillmoor {

// Stands in for the game until its module takes over: a scene that shows what the engine draws (sprites and
// frame animation, labels in the game font, layers, shapes, stencil and rectangle clipping, a render-texture
// copy, button, progress bar, menu and a scrolling table).
class DemoApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace quillmoor
