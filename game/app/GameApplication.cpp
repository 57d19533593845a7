/*
 * Connects the host's launch, background and foreground calls to the game. Launch registers
 * classes, starts services, fits the view and runs the loading scene; background and foreground
 * calls stop or resume drawing and sound before their listeners are told. The services come
 * through an interface, so this class fixes the order and leaves the work to them. Autoplay is
 * optional: setHostOptions must create its driver before launch, since launch schedules the driver
 * only if it exists.
 */
#include "game/app/GameApplication.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/AudioEngine.h"
#include "game/app/DebugLog.h"
#include "game/app/GameServices.h"
#include "game/app/ViewSetup.h"
#include "game/barriers/BarrierClasses.h"
#include "game/play/Walker.h"
#include "game/tasks/TaskClasses.h"

namespace {
std::unique_ptr<GameApplication>& heldApplication() {
    static std::unique_ptr<GameApplication> application;
    return application;
}
}  // namespace

GameApplication::GameApplication() : GameApplication(std::make_unique<GameServices>()) {}

GameApplication::GameApplication(std::unique_ptr<GameApplicationServices> services)
    : services_(std::move(services)) {}

GameApplication::~GameApplication() {
    // The scheduled callback holds a raw driver pointer and the Walker singleton holds a raw
    // bridge pointer. Both are cut here because the members that own those objects are destroyed
    // after this body, while the scheduler and Walker can live on.
    if (autoplay_) {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(autoplay_.get());
        Walker::getInstance()->turnOn(false);
        Walker::getInstance()->setGame(nullptr);
    }
    engine::AudioEngine::instance().end();
}

void GameApplication::setHostOptions(const engine::HostOptions& options) {
    if (options.autoplay)
        autoplay_ = std::make_unique<AutoplayDriver>(options.levels);
}

bool GameApplication::isFinished() const {
    return autoplay_ && autoplay_->isDone();
}

std::string GameApplication::failure() const {
    return autoplay_ ? autoplay_->failure() : std::string();
}

void GameApplication::startAutoplay() {
    walkerGame_ = std::make_unique<WalkerGameBridge>();
    Walker::getInstance()->setGame(walkerGame_.get());
    Walker::connectDictionary();
    AutoplayDriver* driver = autoplay_.get();
    // The driver's address is also the scheduling key; the destructor passes the same pointer to
    // unscheduleUpdate. The final false means the update is not scheduled as paused.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate([driver](float) { driver->update(); },
                                                                    driver, 0, false);
}

engine::GlContextAttributes GameApplication::glContextAttributes() {
    engine::GlContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    // The clipping node that forms the iris in CustomTransition draws through the stencil buffer,
    // so a context without stencil bits would lose that shape.
    attributes.stencil = 8;
    attributes.multisamplingCount = 0;
    return attributes;
}

bool GameApplication::applicationDidFinishLaunching() {
    connectTaskClasses();
    connectBarrierClasses();
    services_->startAnalytics();
    services_->startLevelTips();
    services_->reloadCloudWordsIfNeeded();
    setupView();
    engine::Director* director = engine::Director::getInstance();
    // Read after setupView, because the rectangle is in design points and depends on the
    // resolution set there. It also has to come before the first scene, as scenes lay themselves
    // out with it.
    services_->setScenesSafeArea(director->getSafeAreaRect());
    // A null scene leaves the director with nothing to run, but launch still continues and returns
    // true.
    if (engine::Scene* scene = services_->createLoadingScene())
        director->runWithScene(scene);
    if (autoplay_)
        startAutoplay();
    return true;
}

void GameApplication::setupView() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getFrameSize();
    const bool fixedHeight = viewResolutionPolicy(frame) == ViewResolutionPolicy::fixedHeight;
    director->setDesignResolutionSize(
        VIEW::DESIGN_SIZE.width, VIEW::DESIGN_SIZE.height,
        fixedHeight ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::FixedWidth);
    director->setContentScaleFactor(viewContentScaleFactor(frame));
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    engine::AudioEngine::instance().pauseAll();
    // Nothing is stored while the save record may still be on its way from the cloud copy.
    if (services_->isLoadingScene(director->getRunningScene()))
        return;
    for (AppChangeStateProtocol* listener : services_->backgroundListeners())
        listener->applicationDidEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::instance().resumeAll();
    // There is no loading-scene check on this side, so a listener may be told of a foreground
    // return without having been told of the background before it.
    for (AppChangeStateProtocol* listener : services_->foregroundListeners())
        listener->applicationWillEnterForeground();
    services_->reloadCloudWordsIfNeeded();
}

GameApplication* gameApplicationInit() {
    debugLog("main", "gameApplicationInit");
    // The new object is built before the assignment destroys the held one, so the two exist
    // together for a moment. The returned pointer is not owned by the caller and dangles after a
    // later init or shutdown.
    heldApplication() = std::make_unique<GameApplication>();
    return heldApplication().get();
}

GameApplication* gameApplicationInstance() {
    return heldApplication().get();
}

void gameApplicationShutdown() {
    heldApplication().reset();
}
