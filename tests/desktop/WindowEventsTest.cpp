/*
 * Feeds hand-made SDL events to the translator that turns them into the player's own events, with
 * no window open. The translator remembers whether a touch is down and whether the game is in the
 * background, so the order of events matters and each scenario starts with a fresh one. The
 * builders fill in just the fields a scenario needs, and the collected kinds are compared as one
 * sequence.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using Kind = PlayerEvent::Kind;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Joins the results of all events into one list, so an event that yields nothing leaves no trace
// and one that yields two adds both in order. The translator is passed by reference and keeps its
// state for the next call.
std::vector<Kind> kinds(WindowEventTranslator& t, std::initializer_list<SDL_Event> events) {
    std::vector<Kind> out;
    for (const SDL_Event& e : events) {
        for (const PlayerEvent& p : t.translate(e))
            out.push_back(p.kind);
    }
    return out;
}

TEST(WindowEvents, LeftMouseIsOneTouchAndMotionWithoutAPressIsIgnored) {
    WindowEventTranslator t;
    EXPECT_TRUE(t.translate(mouseMotion(1, 1)).empty());
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)).empty());
    std::vector<PlayerEvent> began = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].kind, Kind::TouchBegan);
    EXPECT_EQ(began[0].windowPixel, engine::Vec2(10, 20));
    // Four events give two results: a second press while the button is held and a second release
    // are both dropped.
    EXPECT_EQ(kinds(t, {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), mouseMotion(30, 40),
                        mouseButton(SDL_MOUSEBUTTONUP, 31, 41), mouseButton(SDL_MOUSEBUTTONUP, 31, 41)}),
              (std::vector<Kind>{Kind::TouchMoved, Kind::TouchEnded}));
}

// Hiding a minimised window must not report the background twice, and showing a restored one must
// not report the foreground twice.
TEST(WindowEvents, MinimiseHideRestoreAlternateAndCloseIsBackgroundThenQuit) {
    WindowEventTranslator t;
    EXPECT_EQ(kinds(t, {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_HIDDEN),
                        window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_SHOWN)}),
              (std::vector<Kind>{Kind::EnterBackground, Kind::EnterForeground}));
    EXPECT_EQ(kinds(t, {window(SDL_WINDOWEVENT_CLOSE)}),
              (std::vector<Kind>{Kind::EnterBackground, Kind::Quit}));
    // A quit that arrives while already in the background adds no second background event.
    WindowEventTranslator minimised;
    EXPECT_EQ(kinds(minimised, {window(SDL_WINDOWEVENT_MINIMIZED), SDL_Event{.type = SDL_QUIT}}),
              (std::vector<Kind>{Kind::EnterBackground, Kind::Quit}));
}

// The touch is closed before the background event, so the game is not left with a finger down. The
// real release that follows finds no touch to end, and a press in the background starts none.
TEST(WindowEvents, ATouchInProgressEndsWhenTheWindowGoesAway) {
    WindowEventTranslator t;
    EXPECT_EQ(kinds(t, {mouseButton(SDL_MOUSEBUTTONDOWN, 3, 4), window(SDL_WINDOWEVENT_MINIMIZED),
                        mouseButton(SDL_MOUSEBUTTONUP, 3, 4), mouseButton(SDL_MOUSEBUTTONDOWN, 3, 4)}),
              (std::vector<Kind>{Kind::TouchBegan, Kind::TouchEnded, Kind::EnterBackground}));
}

}  // namespace
}  // namespace quillmoor
