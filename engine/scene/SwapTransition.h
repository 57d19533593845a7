#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

// The plain transition: the outgoing scene shows for the first half, the incoming one for the second, then
// the transition finishes.
class SwapTransition : public TransitionScene {
  public:
    static SwapTransition* create(float duration, Scene* incoming);
    void onEnter() override;
};

}  // namespace engine
