#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that stands between two: the outgoing scene (the one running when the transition was made) and the
// incoming one. While it runs, touch dispatch is off and both scenes are drawn under the transition's own
// children; finish() hands over to the incoming scene.
//
// onEnter() starts the transition: touches off, the outgoing scene told it is leaving, the incoming scene
// entered and hidden. Subclasses override onEnter, call this base first and then run their own timeline,
// which swaps the scenes with hideOutShowIn() and ends with finish(). When the transition ends, the outgoing
// scene gets onExit (and cleanup unless it stays on the scene stack) and the incoming scene
// onEnterTransitionDidFinish. SwapTransition is the plain one.
class TransitionScene : public Scene {
  public:
    using Scene::init;
    bool init(float duration, Scene* incoming);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    // Draw the incoming scene over the outgoing one (the default) or under it.
    void setInSceneOnTop(bool onTop) { inSceneOnTop_ = onTop; }

    // Outgoing scene hidden, incoming scene shown.
    void hideOutShowIn();
    // Ends the transition (once, while it is the running scene): the incoming scene becomes the running scene
    // at the next scene-switch phase.
    void finish();
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(RenderContext& context) override;

  private:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    bool inSceneOnTop_ = true;
    bool finished_ = false;
};

}  // namespace engine
