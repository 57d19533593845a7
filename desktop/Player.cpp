/*
 * Hosts one run of an application, from service setup to teardown. run() configures the engine
 * singletons, opens a window or a headless renderer, launches the application, then loops: SDL
 * events become touches and lifecycle calls, the director steps, and the frame is presented. A
 * window run is timed by SDL's performance counter, a headless run by a fixed step with a manual
 * clock moved alongside. Once the renderer is open, every return goes through finish(), which
 * clears engine state while the renderer still exists.
 */
#include "desktop/Player.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "desktop/RenderHost.h"
#include "desktop/WindowEvents.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Random.h"
#include "engine/platform/SdlAudioEngine.h"
#include "engine/platform/SilentAudioEngine.h"
#include "engine/plugins/PlayGamesPlugin.h"
#include "engine/render/gl/SdlGlWindow.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"

namespace quillmoor {

namespace {

// Used for both the director's step and the virtual clock, so game time in a headless run does not
// depend on how fast the machine gets through the frames.
constexpr float headlessFrameSeconds = 1.0f / 60.0f;

}  // namespace

Player::Player(PlayerOptions options, std::string resourceRoot,
               std::unique_ptr<engine::AudioEngine> headlessAudio)
    : options_(std::move(options)),
      resourceRoot_(std::move(resourceRoot)),
      headlessAudio_(std::move(headlessAudio)) {}

// Defined here because the header only forward-declares RenderHost, and unique_ptr needs the
// complete type to delete it.
Player::~Player() = default;

// Works on process-wide singletons, so it has to run before the application launches and starts
// using them.
void Player::configureServices(bool headless) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(resourceRoot_);
    // An empty folder leaves the engine's own writable path in place.
    if (!options_.dataDir.empty())
        files.setWritablePath(options_.dataDir);
    // The lambda captures nothing and asks the singleton at each call, so it stays valid after
    // this Player is gone.
    engine::setAssetPathResolver(
        [](const std::string& name) { return engine::FileUtils::instance().fullPathForFilename(name); });
    engine::Device::instance().setLanguageOverride(options_.language);
    // Tests whether a seed was given, not its value, so a seed of 0 still applies.
    if (options_.seed)
        engine::Random::seed(*options_.seed);
    // Read, change one field, write back: the other HTTP settings keep their values.
    engine::HttpClientSettings http = engine::HttpClient::instance().settings();
    http.offline = options_.offline;
    engine::HttpClient::instance().setSettings(http);
    engine::PlayGamesPlugin::instance().setOffline(options_.offline);
    if (headless) {
        // The virtual clock: wall and steady time move by exactly one frame per frame.
        virtualClock_ =
            std::make_shared<engine::ManualClockSource>(engine::SystemClockSource().epochMilliseconds(),
                                                        engine::SystemClockSource().steadyMilliseconds());
        // The source is shared with virtualClock_, through which run() advances it. It starts at
        // the real current time.
        engine::Clock::instance().setSource(virtualClock_);
        // A recording back end would keep every play of a run that may last for hours.
        engine::AudioEngine::setInstance(headlessAudio_ ? std::move(headlessAudio_)
                                                        : std::make_unique<engine::SilentAudioEngine>());
    } else {
        engine::AudioEngine::setInstance(std::make_unique<engine::SdlAudioEngine>());
    }
}

// Only the window path can fail. The headless path ends up with the null renderer at worst, so it
// returns true.
bool Player::openRenderer(engine::Application& application) {
    std::string message;
    if (options_.headless) {
        // A headless run that writes no screenshot has no use for pixels.
        host_ = RenderHost::createHeadless(&message, !options_.screenshot.empty());
        // This is a note about the fallback, not an error, so the run goes on.
        if (!message.empty())
            std::fprintf(stderr, "quillmoor: %s\n", message.c_str());
        return true;
    }
    host_ = RenderHost::createWindow(options_.frameWidth, options_.frameHeight,
                                     application.glContextAttributes(), &message);
    if (!host_) {
        std::fprintf(stderr, "quillmoor: cannot open a window (%s); try --headless\n", message.c_str());
        return false;
    }
    return true;
}

int Player::run(engine::Application& application) {
    configureServices(options_.headless);
    application.setHostOptions({options_.autoplay, options_.levels});
    if (!openRenderer(application))
        return 1;

    engine::Director* director = engine::Director::getInstance();
    int frameWidth = options_.frameWidth;
    int frameHeight = options_.frameHeight;
    // On a high-density display the drawable can have more pixels than the size asked for, so the
    // real size replaces the options. Touch scaling below relies on it too.
    if (host_->window())
        host_->window()->drawableSize(frameWidth, frameHeight);
    // Frame size, renderer and safe area are set before launch, so the application can lay out its
    // first scene against them.
    director->setFrameSize(engine::Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
    director->setRenderer(&host_->renderer());
    if (options_.safeArea)
        director->setFrameSafeArea(*options_.safeArea);
    if (!application.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "quillmoor: the application did not launch\n");
        // Passing true keeps finish() from sending a background call to an application that never
        // launched.
        finish(application, true);
        return 1;
    }

    WindowEventTranslator translator;
    // Read after launch, so loading time does not count towards the first step.
    uint64_t lastTicks = SDL_GetPerformanceCounter();
    long frame = 0;
    bool quit = false;
    while (!quit) {
        if (host_->window()) {
            SDL_Event event;
            // While away, wait for the window to come back instead of spinning.
            const bool away = translator.inBackground();
            // `away` is sampled once per pass. While away each wait lasts at most 100 ms;
            // otherwise the queue is drained without blocking.
            while (away ? SDL_WaitEventTimeout(&event, 100) : SDL_PollEvent(&event)) {
                int windowWidth = 1, windowHeight = 1;
                SDL_GetWindowSize(host_->window()->window(), &windowWidth, &windowHeight);
                // Mouse positions are in window units, the director wants frame pixels. With a
                // 400-wide window and an 800-pixel frame the scale is 2, so a click at x = 100
                // lands on 200. The max with 1 keeps a zero width from dividing by zero.
                const float scaleX =
                    static_cast<float>(frameWidth) / static_cast<float>(std::max(1, windowWidth));
                const float scaleY =
                    static_cast<float>(frameHeight) / static_cast<float>(std::max(1, windowHeight));
                // One SDL event can give several player events, and their order matters: closing
                // during a drag gives TouchEnded, EnterBackground, then Quit.
                for (const PlayerEvent& e : translator.translate(event)) {
                    const engine::Vec2 world = director->convertFramePixelToWorld(
                        engine::Vec2(e.windowPixel.x * scaleX, e.windowPixel.y * scaleY));
                    switch (e.kind) {
                        case PlayerEvent::Kind::TouchBegan:
                            director->injectTouchBegan(0, world);
                            break;
                        case PlayerEvent::Kind::TouchMoved:
                            director->injectTouchMoved(0, world);
                            break;
                        case PlayerEvent::Kind::TouchEnded:
                            director->injectTouchEnded(0, world);
                            break;
                        case PlayerEvent::Kind::EnterBackground:
                            application.applicationDidEnterBackground();
                            break;
                        case PlayerEvent::Kind::EnterForeground:
                            application.applicationWillEnterForeground();
                            break;
                        case PlayerEvent::Kind::Quit:
                            quit = true;
                            break;
                    }
                }
                // Leave as soon as the window is back; another wait could hold up the next frame
                // for 100 ms.
                if (quit || (away && !translator.inBackground()))
                    break;
            }
            if (quit)
                break;
            // Nothing steps in the background, and neither the frame count nor lastTicks moves.
            if (translator.inBackground())
                continue;
        }
        float dt = headlessFrameSeconds;
        if (!options_.headless) {
            const uint64_t now = SDL_GetPerformanceCounter();
            // Limits what a stall can do: after 5 s in the background the game advances by 0.1 s,
            // not by 5.
            dt = std::clamp(
                static_cast<float>(now - lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency()), 0.0f,
                0.1f);
            lastTicks = now;
        } else if (virtualClock_) {
            // Moved before the step, so code running inside the step already reads the new time.
            virtualClock_->advanceSeconds(headlessFrameSeconds);
        }
        director->step(dt);
        ++frame;
        // Checked after the step, so even a frame limit of 0 runs one frame. Breaking out here
        // skips present(), which is what keeps the last frame readable for the screenshot.
        if ((options_.frames && frame >= *options_.frames) || application.isFinished() ||
            !application.failure().empty())
            break;
        host_->present();
    }
    // Copied, because finish() still calls into the application and the exit code is chosen after
    // that.
    const std::string failure = application.failure();
    if (!failure.empty())
        std::fprintf(stderr, "quillmoor: %s\n", failure.c_str());
    // The last frame is still in the back buffer: read it before anything else draws.
    if (!options_.screenshot.empty()) {
        // A window closed before its first step has drawn nothing, so a step of zero time gives
        // the screenshot a frame.
        if (frame == 0)
            director->step(0);
        if (!host_->writeScreenshot(options_.screenshot)) {
            std::fprintf(stderr,
                         "quillmoor: cannot write the screenshot %s (the %s renderer draws no pixels, or "
                         "the file cannot be written)\n",
                         options_.screenshot.c_str(), host_->renderer().backendName().c_str());
            finish(application, translator.inBackground());
            return 1;
        }
    }
    finish(application, translator.inBackground());
    return failure.empty() ? 0 : 1;
}

void Player::finish(engine::Application& application, bool inBackground) {
    // Closing is background then quit, also when the frame count ran out.
    if (!inBackground)
        application.applicationDidEnterBackground();
    // The director was given the address of host_'s renderer and cached textures can hold GPU
    // resources, so both are cleared before host_ is destroyed.
    engine::Director::getInstance()->reset();
    engine::TextureCache::instance().removeAllTextures();
    engine::AudioEngine::instance().end();
    host_.reset();
    // Set only by a headless run; a window run never replaced the clock source.
    if (virtualClock_)
        engine::Clock::instance().setSource(nullptr);
    virtualClock_.reset();
}

}  // namespace quillmoor
