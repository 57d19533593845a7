/*
 * Runs the frame loop, keeps the scene stack and derives the visible area from the frame and
 * design sizes. Scene requests change stack_ at once but only park the new scene in nextScene_;
 * applySceneSwitch() later makes it the running one, normally after the frame's actions. Until
 * then the outgoing scene is held by runningScene_, even when the stack has dropped it. Changes to
 * the frame or design size go through updateVisibleSize(), whose scale also serves the coordinate
 * and safe area conversions.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/ActionManager.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed during shutdown still reach its services.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {
    updateVisibleSize();
}

// Scenes

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr)
        return;
    // Once something runs this is a plain replace. replaceScene() and pushScene() come back here
    // only with an empty stack, so the first scene falls through to the immediate switch.
    if (runningScene_ || !stack_.empty()) {
        replaceScene(scene);
        return;
    }
    stack_.emplace_back(scene);
    setNextScene(scene, false);
    applySceneSwitch();
}

void Director::setNextScene(Scene* scene, bool cleanupRunning) {
    // There is one pending slot: a second request before the switch overwrites both the scene and
    // the flag.
    nextScene_ = scene;
    cleanupRunningOnSwitch_ = cleanupRunning;
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr)
        return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    stack_.back() = scene;
    setNextScene(scene, true);
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr)
        return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    stack_.emplace_back(scene);
    // No cleanup: the covered scene stays in the stack and will be entered again by a pop.
    setNextScene(scene, false);
}

void Director::popScene() {
    // The last scene cannot be popped, so the stack does not become empty this way.
    if (stack_.size() < 2)
        return;
    stack_.pop_back();
    setNextScene(stack_.back().get(), true);
}

void Director::popScene(const std::function<TransitionScene*(Scene* previous)>& makeTransition) {
    if (stack_.size() < 2)
        return;
    // The plain pointer outlives the pop_back() below because the scene's own stack entry still
    // holds it.
    Scene* previous = stack_[stack_.size() - 2].get();
    TransitionScene* transition = makeTransition ? makeTransition(previous) : nullptr;
    stack_.pop_back();
    if (transition == nullptr) {
        setNextScene(previous, true);
        return;
    }
    // The transition takes the slot of the scene below, so three entries become two, as with a
    // plain pop.
    stack_.back() = transition;
    setNextScene(transition, true);
}

bool Director::isSceneInStack(const Scene* scene) const {
    return std::any_of(stack_.begin(), stack_.end(), [scene](const auto& s) { return s.get() == scene; });
}

// A transition coming in takes over the outgoing scene's exit; a transition going out has already entered
// the incoming scene.
void Director::applySceneSwitch() {
    if (!nextScene_)
        return;
    // The local references keep both scenes alive through the call-backs. nextScene_ is emptied
    // first, so a switch requested from one of them stays pending for a later step.
    RefPtr<Scene> previous = runningScene_;
    RefPtr<Scene> next = std::move(nextScene_);
    nextScene_.reset();
    bool previousIsTransition = dynamic_cast<TransitionScene*>(previous.get()) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
    // From plain scene A to B, A exits here and B enters. From A to a transition T, only T's enter
    // calls run; from T to B, only T's exit calls and the optional cleanup.
    if (previous && !nextIsTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (cleanupRunningOnSwitch_)
            previous->cleanup();
    }
    // Set before the enter calls so that getRunningScene() already returns the new scene inside
    // them.
    runningScene_ = next;
    if (!previousIsTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

// Frame

void Director::step(float dt) {
    if (animating_) {
        // Both calls precede the touch handlers, so timers and actions those handlers start begin
        // at zero in this frame instead of jumping ahead by dt.
        scheduler_->beginFrame();
        actionManager_->beginFrame();
        touchDispatcher_->processQueue();
        scheduler_->update(dt);
        actionManager_->update(dt);
        applySceneSwitch();
    }
    MainThreadQueue::instance().drain();
    // Comes after the queue so that objects autoreleased by posted functions are let go in the
    // same step.
    AutoreleasePool::current().drain();
    if (animating_) {
        render();
        ++frameCount_;
        totalTime_ += dt;
    }
}

void Director::render() {
    if (renderer_ == nullptr || !runningScene_)
        return;
    renderer_->beginFrame(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height),
                          Rect(getVisibleOrigin(), visibleSize_), clearColor_);
    RenderContext context{*renderer_};
    runningScene_->visit(context, AffineTransform::identity());
    renderer_->endFrame();
}

// View

void Director::setFrameSize(Size pixels) {
    // A zero size would give a zero scale, which the conversions divide by.
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    frameSize_ = pixels;
    updateVisibleSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0)
        return;
    designSize_ = {width, height};
    policy_ = policy;
    updateVisibleSize();
}

void Director::updateVisibleSize() {
    if (policy_ == ResolutionPolicy::FixedWidth) {
        // For a 1280x2560 frame and a 640x960 design the scale is 2 and the visible area 640x1280.
        // FixedHeight would give a scale of about 2.67 and an area of 480x960.
        frameScale_ = frameSize_.width / designSize_.width;
        visibleSize_ = {designSize_.width, frameSize_.height / frameScale_};
    } else {
        frameScale_ = frameSize_.height / designSize_.height;
        visibleSize_ = {frameSize_.width / frameScale_, designSize_.height};
    }
}

Vec2 Director::convertFramePixelToWorld(Vec2 pixel) const {
    // Flips y before scaling: with a frame 1920 high and a scale of 2, pixel (200, 1720) becomes
    // point (100, 100).
    return {pixel.x / frameScale_, (frameSize_.height - pixel.y) / frameScale_};
}

void Director::setSafeAreaRect(const Rect& points) {
    safeArea_ = points;
    hasSafeArea_ = true;
    safeAreaInPixels_ = false;
}

void Director::setFrameSafeArea(const Rect& pixels) {
    safeArea_ = pixels;
    hasSafeArea_ = true;
    safeAreaInPixels_ = true;
}

Rect Director::getSafeAreaRect() const {
    if (!hasSafeArea_)
        return Rect(getVisibleOrigin(), visibleSize_);
    // Converted on each read, so a later change of design resolution needs no update of the stored
    // rectangle.
    if (safeAreaInPixels_)
        return Rect(safeArea_.origin / frameScale_, safeArea_.size * (1.0f / frameScale_));
    return safeArea_;
}

// Touches

void Director::setTouchDispatchEnabled(bool enabled) {
    touchDispatcher_->setEnabled(enabled);
}

bool Director::isTouchDispatchEnabled() const {
    return touchDispatcher_->isEnabled();
}

void Director::injectTouchBegan(int id, Vec2 location) {
    // The location is queued as given; no pixel conversion happens here or in the other inject
    // calls.
    touchDispatcher_->queue(TouchDispatcher::Phase::Began, id, location);
}

void Director::injectTouchMoved(int id, Vec2 location) {
    touchDispatcher_->queue(TouchDispatcher::Phase::Moved, id, location);
}

void Director::injectTouchEnded(int id, Vec2 location) {
    touchDispatcher_->queue(TouchDispatcher::Phase::Ended, id, location);
}

void Director::injectTouchCancelled(int id, Vec2 location) {
    touchDispatcher_->queue(TouchDispatcher::Phase::Cancelled, id, location);
}

void Director::reset() {
    // The local reference keeps the scene alive for its exit calls, during which getRunningScene()
    // already returns null.
    RefPtr<Scene> running = std::move(runningScene_);
    runningScene_.reset();
    nextScene_.reset();
    stack_.clear();
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    running.reset();
    touchDispatcher_->clearQueue();
    touchDispatcher_->removeAllListeners();
    // Transitions switch dispatch off, and one cut short by the reset may not have switched it
    // back on.
    touchDispatcher_->setEnabled(true);
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    // Drained after the services are emptied, so objects autoreleased by the teardown above go
    // too.
    AutoreleasePool::current().drain();
    animating_ = true;
    frameCount_ = 0;
    totalTime_ = 0;
    renderer_ = nullptr;
    clearColor_ = {0, 0, 0, 1};
    // These values repeat the member defaults in the header and have to change together with them.
    frameSize_ = {640, 960};
    designSize_ = {640, 960};
    policy_ = ResolutionPolicy::FixedWidth;
    contentScaleFactor_ = 1;
    hasSafeArea_ = false;
    safeAreaInPixels_ = false;
    safeArea_ = Rect();
    updateVisibleSize();
}

}  // namespace engine
