/*
 * Runs the transition as one action sequence on itself: wait half the duration, swap the scenes,
 * wait the rest, finish.
 */
#include "engine/scene/SwapTransition.h"

#include "engine/actions/ActionInstants.h"
#include "engine/actions/Composites.h"
#include "engine/base/Create.h"

namespace engine {

SwapTransition* SwapTransition::create(float duration, Scene* incoming) {
    return createInitialized<SwapTransition>(duration, incoming);
}

void SwapTransition::onEnter() {
    // Must come first: it enters and hides the incoming scene that the timeline later shows.
    TransitionScene::onEnter();
    float half = getDuration() / 2;
    runAction(Sequence::create(Delay::create(half), CallBack::create([this] { hideOutShowIn(); }),
                               Delay::create(getDuration() - half), CallBack::create([this] { finish(); })));
}

}  // namespace engine
