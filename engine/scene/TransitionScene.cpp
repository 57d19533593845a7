/*
 * Carries the handover between two scenes. init() picks the pair, onEnter() enters the incoming
 * scene hidden, finish() asks the director to replace this scene, and onExit() and cleanup() pass
 * the closing calls on to the outgoing one.
 */
#include "engine/scene/TransitionScene.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

bool TransitionScene::init(float duration, Scene* incoming) {
    if (incoming == nullptr || !Scene::init())
        return false;
    duration_ = std::max(0.0f, duration);
    inScene_ = incoming;
    outScene_ = Director::getInstance()->getRunningScene();
    // If the running scene is also the incoming one, it is kept in that role only; otherwise it
    // would be both entered and exited.
    if (outScene_.get() == incoming)
        outScene_.reset();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->setTouchDispatchEnabled(false);
    if (outScene_)
        outScene_->onExitTransitionDidStart();
    inScene_->setVisible(false);
    inScene_->onEnter();
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    if (outScene_)
        outScene_->setVisible(false);
}

void TransitionScene::finish() {
    if (finished_)
        return;
    // Set before the director is called, so a repeated finish() cannot request a second
    // replacement.
    finished_ = true;
    hideOutShowIn();
    Director::getInstance()->replaceScene(inScene_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outScene_) {
        outScene_->onExit();
        // Undoes hideOutShowIn(), so a scene that stays on the stack is visible when it returns.
        outScene_->setVisible(true);
    }
    Director::getInstance()->setTouchDispatchEnabled(true);
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // A pushed-from scene stays on the director's stack and keeps its actions and timers.
    if (outScene_ && !Director::getInstance()->isSceneInStack(outScene_.get()))
        outScene_->cleanup();
}

void TransitionScene::draw(RenderContext& context) {
    // The first one visited lies underneath; either role may be empty when there is no outgoing
    // scene.
    Scene* first = inSceneOnTop_ ? outScene_.get() : inScene_.get();
    Scene* second = inSceneOnTop_ ? inScene_.get() : outScene_.get();
    if (first)
        first->visit(context, AffineTransform::identity());
    if (second)
        second->visit(context, AffineTransform::identity());
}

}  // namespace engine
