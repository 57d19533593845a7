/*
 * Actions that do their whole work in one update: calling a function, or showing, hiding or
 * removing the target node. The node actions do nothing once target_ is null, that is, after a
 * stop.
 */
#include "engine/actions/ActionInstants.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

CallBack* CallBack::create(std::function<void()> function) {
    return createInitialized<CallBack>(std::move(function));
}

bool CallBack::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallBack::update(float t) {
    // An empty std::function would throw when called, so it counts as nothing to do.
    if (!function_)
        return;
    // Held by value and with this action retained: the call may release the action and its node.
    RefPtr<CallBack> keep(this);
    auto function = function_;
    function();
}

Show* Show::create() {
    return createInitialized<Show>();
}

void Show::update(float t) {
    if (target_)
        target_->setVisible(true);
}

Hide* Hide::create() {
    return createInitialized<Hide>();
}

void Hide::update(float t) {
    if (target_)
        target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createInitialized<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    // Removal with cleanup stops this action and may release it, so no member is used after the
    // call.
    if (target_)
        target_->removeFromParent(cleanup_);
}

}  // namespace engine
