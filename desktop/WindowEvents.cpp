/*
 * Translates each SDL event into zero or more player events. Two flags, touching_ and background_,
 * carry state from call to call and drop events that do not fit it. Minimising during a drag, for
 * example, gives TouchEnded and EnterBackground; the later restore gives EnterForeground, and the
 * late button release gives nothing.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>

namespace quillmoor {

std::vector<PlayerEvent> WindowEventTranslator::translate(const SDL_Event& event) {
    using Kind = PlayerEvent::Kind;
    std::vector<PlayerEvent> out;
    // SDL may report one disappearance as both minimised and hidden; the flag lets only the first
    // through.
    auto toBackground = [&] {
        if (background_)
            return;
        background_ = true;
        if (touching_) {
            // The touch cannot finish while away: end it where it was last seen.
            touching_ = false;
            out.push_back({Kind::TouchEnded, last_});
        }
        out.push_back({Kind::EnterBackground, {}});
    };
    auto toForeground = [&] {
        if (!background_)
            return;
        background_ = false;
        out.push_back({Kind::EnterForeground, {}});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press during a touch is ignored, so touches never overlap.
            if (event.button.button == SDL_BUTTON_LEFT && !touching_ && !background_) {
                touching_ = true;
                last_ = engine::Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                out.push_back({Kind::TouchBegan, last_});
            }
            break;
        case SDL_MOUSEMOTION:
            // Plain hovering, with no button held, produces nothing.
            if (touching_) {
                last_ = engine::Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                out.push_back({Kind::TouchMoved, last_});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // The touch may already have been ended by toBackground(), in which case this release
            // is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                last_ = engine::Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                out.push_back({Kind::TouchEnded, last_});
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    toBackground();
                    break;
                // Showing the window at startup also arrives here, but does nothing because
                // background_ is still false.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    toForeground();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    toBackground();
                    out.push_back({Kind::Quit, {}});
                    break;
                default:
                    break;
            }
            break;
        // SDL also sends this after the last window's close event. Then background_ is already set
        // and only a further Quit comes out.
        case SDL_QUIT:
            toBackground();
            out.push_back({Kind::Quit, {}});
            break;
        default:
            break;
    }
    return out;
}

}  // namespace quillmoor
