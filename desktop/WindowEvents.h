#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

union SDL_Event;

namespace quillmoor {

// What a window event means to the player: the mouse as one touch (window pixels, origin top-left),
// the window losing or regaining the screen, and closing.
struct PlayerEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, EnterBackground, EnterForeground, Quit };
    Kind kind;
    engine::Vec2 windowPixel;
};

// Turns SDL events into player events. Keeps the state that makes it consistent: a touch moves and ends
// only after it began (the left button), background and foreground alternate, and closing is background
// first (unless already there), then quit.
class WindowEventTranslator {
  public:
    std::vector<PlayerEvent> translate(const SDL_Event& event);
    bool inBackground() const { return background_; }

  private:
    bool touching_ = false;
    bool background_ = false;
    engine::Vec2 last_;
};

}  // namespace quillmoor
