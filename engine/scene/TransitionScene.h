#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that stands between two: the outgoing scene (the one running when the transition was made) and the
// incoming one. While it runs, touch dispatch is off and both scenes are drawn under the transition's own
// children; finish() hands over to the incoming scene.
//
// Timeline: onEnter() starts the transition (touches off, outgoing scene told it is leaving, incoming scene
// entered and hidden) and then calls startTimeline(). The default timeline swaps the scenes' visibility
// at half time (hideOutShowIn) and finishes at the end; subclasses override startTimeline() with their own,
// which must end with finish().
class TransitionScene : public Scene {
  public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool init(float duration, Scene* incoming);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    // Draw the incoming scene over the outgoing one (the default) or under it.
    void setInSceneOnTop(bool onTop) { inSceneOnTop_ = onTop; }

    // Outgoing scene hidden, incoming scene shown.
    void hideOutShowIn();
    // Ends the transition: the incoming scene becomes the running scene at the next scene switch.
    void finish();
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(RenderContext& context) override;

  protected:
    virtual void startTimeline();

  private:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    bool inSceneOnTop_ = true;
    bool finished_ = false;
};

}  // namespace engine
