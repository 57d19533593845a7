/*
 * Routes touch events to listeners attached to scene nodes. An event arrives through queue() and
 * processQueue(), or straight through dispatch(), and goes to began() or continued(). began()
 * walks the running scene, asks listeners from the topmost node down and stores those that claim
 * the touch in active_; continued() looks that entry up by id and reports to its claimers.
 * Callbacks may add or remove listeners or switch the dispatcher off, so the loops work on local
 * copies rather than on the members.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

TouchListener* TouchListener::create() {
    return createInitialized<TouchListener>();
}

TouchDispatcher::~TouchDispatcher() {
    removeAllListeners();
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    // A listener belongs to one node at a time, so a second add is ignored until it is removed.
    // The map holds raw pointers; this retain is balanced by the release in the remove methods.
    if (listener == nullptr || node == nullptr || listener->node_ != nullptr)
        return;
    listener->retain();
    listener->node_ = node;
    byNode_[node].push_back(listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (listener == nullptr || listener->node_ == nullptr)
        return;
    auto it = byNode_.find(listener->node_);
    if (it == byNode_.end())
        return;
    std::erase(it->second, listener);
    if (it->second.empty())
        byNode_.erase(it);
    // Cleared before release(), which may destroy the listener. A claimer kept alive by a touch in
    // progress then reads as unregistered and is skipped.
    listener->node_ = nullptr;
    listener->release();
}

void TouchDispatcher::removeListenersForNode(const Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end())
        return;
    // The list leaves the map before the releases, so code run by a listener's destruction finds
    // the map already updated.
    std::vector<TouchListener*> listeners = std::move(it->second);
    byNode_.erase(it);
    for (TouchListener* listener : listeners) {
        listener->node_ = nullptr;
        listener->release();
    }
}

void TouchDispatcher::removeAllListeners() {
    auto all = std::move(byNode_);
    byNode_.clear();
    for (auto& [node, listeners] : all) {
        for (TouchListener* listener : listeners) {
            listener->node_ = nullptr;
            listener->release();
        }
    }
    active_.clear();
}

size_t TouchDispatcher::listenerCount() const {
    size_t count = 0;
    for (const auto& [node, listeners] : byNode_)
        count += listeners.size();
    return count;
}

void TouchDispatcher::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before cancelling, so a touch begun from a cancel callback is already refused.
    enabled_ = enabled;
    if (!enabled)
        cancelAll();
}

void TouchDispatcher::queue(Phase phase, int id, Vec2 location) {
    queued_.push_back({phase, id, location});
}

void TouchDispatcher::processQueue() {
    std::vector<Queued> pending;
    // Touches queued by a callback land in the emptied queue and wait for the next call.
    pending.swap(queued_);
    for (const Queued& event : pending)
        dispatch(event.phase, event.id, event.location);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 location) {
    if (phase == Phase::Began) {
        began(id, location);
    } else {
        continued(phase, id, location);
    }
}

// Visit order: children below z 0, the node, the rest; the reverse of it is the asking order.
void TouchDispatcher::collect(const Node* node, std::vector<RefPtr<TouchListener>>& out) const {
    // A hidden node drops its whole subtree, while one that isn't running loses just its own
    // listeners. The split needs children with negative z in front: z -1, 0, 2 gives -1, node, 0,
    // 2, asked in reverse as 2, 0, node, -1.
    if (!node->isVisible())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(children[i], out);
    if (node->isRunning()) {
        auto it = byNode_.find(node);
        if (it != byNode_.end()) {
            for (TouchListener* listener : it->second)
                out.emplace_back(listener);
        }
    }
    for (; i < children.size(); ++i)
        collect(children[i], out);
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::listenersInPriorityOrder() const {
    std::vector<RefPtr<TouchListener>> ordered;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene == nullptr || byNode_.empty())
        return ordered;
    collect(scene, ordered);
    // Within one node the listener added last is asked first, like a later sibling.
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void TouchDispatcher::began(int id, Vec2 location) {
    if (!enabled_)
        return;
    // A repeated id without an end: the old touch is over for its claimers.
    if (active_.count(id))
        continued(Phase::Cancelled, id, location);
    Active active;
    active.touch = {id, location, location, location};
    // The list is a snapshot of owning pointers: listeners removed midway stay valid, and ones
    // added midway aren't asked about this touch.
    for (auto& listener : listenersInPriorityOrder()) {
        // Earlier listeners may have removed or hidden nodes asked later.
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchBegan)
            continue;
        if (!listener->getNode()->isRunning())
            continue;
        if (!listener->onTouchBegan(active.touch))
            continue;
        active.claimers.push_back(listener);
        if (listener->isSwallowTouches() || !enabled_)
            break;
    }
    if (!active.claimers.empty() && enabled_)
        active_[id] = std::move(active);
}

void TouchDispatcher::continued(Phase phase, int id, Vec2 location) {
    auto it = active_.find(id);
    if (it == active_.end())
        return;
    // Callbacks may change active_ and invalidate the iterator, so the claimers are called from a
    // local copy. A move is written back first; an end or cancel erases the entry first, so it
    // can't be reported twice.
    Active active = std::move(it->second);
    if (phase == Phase::Moved) {
        active.touch.previousLocation = active.touch.location;
        active.touch.location = location;
        it->second = active;
    } else {
        active.touch.previousLocation = active.touch.location;
        active.touch.location = location;
        active_.erase(it);
    }
    for (auto& listener : active.claimers) {
        // isEnabled() isn't consulted here: a listener disabled after claiming still hears the
        // rest of its touch.
        if (!listener->isRegistered())
            continue;
        const auto& callback = phase == Phase::Moved   ? listener->onTouchMoved
                               : phase == Phase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
        if (callback) {
            // The copy keeps the function alive if the callback replaces the listener's own
            // handler.
            auto call = callback;
            call(active.touch);
        }
        if (listener->isSwallowTouches())
            break;
    }
}

void TouchDispatcher::cancelAll() {
    std::vector<int> ids;
    for (const auto& [id, active] : active_)
        ids.push_back(id);
    // The map has no fixed order, so sorting makes the cancel order repeatable. Each id is looked
    // up again because an earlier callback may have ended that touch.
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        auto it = active_.find(id);
        if (it != active_.end())
            continued(Phase::Cancelled, id, it->second.touch.location);
    }
}

}  // namespace engine
