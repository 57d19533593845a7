#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;

enum class ResolutionPolicy {
    FixedWidth,   // the design width fills the frame; the visible height follows the frame's shape
    FixedHeight,  // the design height fills the frame; the visible width follows the frame's shape
};

// The frame loop and the scene stack. step(dt) runs one frame in a fixed order: queued input, scheduler,
// actions, pending scene switch, main-thread queue, autorelease pool, render. Tests and the headless player
// drive it with a virtual clock.
class Director {
  public:
    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }

    // Scenes. A scene passed in may be a TransitionScene made around the next scene; the switch happens in
    // the next step's scene-switch phase (the first scene enters at once).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Back to the scene below; with a transition made by `makeTransition` around that scene.
    void popScene();
    void popScene(const std::function<TransitionScene*(Scene* previous)>& makeTransition);
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isSceneInStack(const Scene* scene) const;
    size_t getSceneStackSize() const { return stack_.size(); }

    // Frame loop: while stopped, step() only drains the main-thread queue and the autorelease pool.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void step(float dt);
    uint64_t getFrameCount() const { return frameCount_; }
    double getTotalTime() const { return totalTime_; }

    // Drawing target of the render phase; none: nothing is drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(Color4F color) { clearColor_ = color; }

    // View: the frame is the window in pixels; the design resolution and its policy give the visible area in
    // points, which starts at the origin.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return visibleSize_; }
    Size getWinSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::zero(); }
    // Pixels per point of the frame.
    float getFrameScale() const { return frameScale_; }
    // A window pixel (origin top left, y down) as a world point (y up).
    Vec2 convertFramePixelToWorld(Vec2 pixel) const;
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor > 0 ? factor : 1.0f; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    // In points; the whole visible area until set.
    void setSafeAreaRect(const Rect& points);
    // The same in frame pixels (origin bottom left), as a device reports it; the points follow whatever
    // design resolution is set afterwards.
    void setFrameSafeArea(const Rect& pixels);
    Rect getSafeAreaRect() const;

    // Touches: dispatch on or off (transitions switch it off); injected touches wait for the next step.
    void setTouchDispatchEnabled(bool enabled);
    bool isTouchDispatchEnabled() const;
    void injectTouchBegan(int id, Vec2 location);
    void injectTouchMoved(int id, Vec2 location);
    void injectTouchEnded(int id, Vec2 location);
    void injectTouchCancelled(int id, Vec2 location);

    // Ends every scene and forgets all timers, actions, listeners, queued touches and settings; the pool is
    // drained. Tests call it between cases; the player at shutdown.
    void reset();

  private:
    Director();
    void applySceneSwitch();
    void setNextScene(Scene* scene, bool cleanupRunning);
    void render();
    void updateVisibleSize();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool cleanupRunningOnSwitch_ = false;

    bool animating_ = true;
    uint64_t frameCount_ = 0;
    double totalTime_ = 0;
    Renderer* renderer_ = nullptr;
    Color4F clearColor_{0, 0, 0, 1};

    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    Size visibleSize_{640, 960};
    float frameScale_ = 1;
    float contentScaleFactor_ = 1;
    bool hasSafeArea_ = false;
    Rect safeArea_;
    bool safeAreaInPixels_ = false;
};

}  // namespace engine
