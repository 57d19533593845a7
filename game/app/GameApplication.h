#pragma once

#include <memory>

#include "engine/platform/Application.h"
#include "game/app/AutoplayDriver.h"
#include "game/app/GameApplicationServices.h"
#include "game/play/WalkerGameBridge.h"

// The game's entry point for the host: fits the view to the design resolution, brings up the managers
// that must exist before any scene, runs the loading scene, and passes background and foreground on.
class GameApplication : public engine::Application {
  public:
    // The game's own services.
    GameApplication();
    explicit GameApplication(std::unique_ptr<GameApplicationServices> services);
    // Shuts the audio engine down.
    ~GameApplication() override;

    engine::GlContextAttributes glContextAttributes() override;
    // With autoplay the test bot plays from the first level scene on.
    void setHostOptions(const engine::HostOptions& options) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The autoplay run has won its levels.
    bool isFinished() const override;
    // The autoplay run has not won a level within the bound.
    std::string failure() const override;

  private:
    void setupView();
    void startAutoplay();

    std::unique_ptr<GameApplicationServices> services_;
    std::unique_ptr<AutoplayDriver> autoplay_;
    std::unique_ptr<WalkerGameBridge> walkerGame_;
};

// The host's init entry: makes the one application object and keeps it, replacing (and destroying) an
// earlier one.
GameApplication* gameApplicationInit();
// The object the entry point keeps; null before the first call.
GameApplication* gameApplicationInstance();
void gameApplicationShutdown();
