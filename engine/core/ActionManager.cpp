/*
 * Keeps running actions grouped by node and steps them once per update, while call-backs are free
 * to add or remove actions. The groups are owned by elements_ in stepping order, and byTarget_
 * points into them for lookup by node. Removal during an update takes actions out at once but
 * leaves the emptied group in place until the pass ends, so the loop's index and pointer stay
 * valid.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action already running (alone or inside a composite) cannot run a second time at once.
    if (action == nullptr || target == nullptr || !action->isStopped())
        return;
    Element* element = find(target);
    if (element == nullptr) {
        // Allocated separately so that its address survives growth of elements_; byTarget_ and a
        // running update() hold plain pointers to it.
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        byTarget_[target] = element;
    }
    // Balanced by the release() in detach().
    action->retain();
    // Marks the update that steps this action by zero. With updateIndex_ at 7, an action added
    // after beginFrame() or during update 7 gets 0 in update 7 and the full dt from update 8.
    // Added at other times it gets kNoUpdate, so its first step is already a full one.
    element->entries.push_back({action, updating_ || frameStarted_ ? updateIndex_ : kNoUpdate});
    action->startWithTarget(target);
}

// Stops and releases one action; the element itself goes at the next dropEmptyElements().
void ActionManager::detach(Element& element, size_t index) {
    // The entry is erased before stop(), so code reached from there no longer finds the action in
    // the list. The release comes last because it may free the action.
    Action* action = element.entries[index].action;
    element.entries.erase(element.entries.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
    action->release();
}

void ActionManager::dropEmptyElements() {
    // Erasing now would shift the elements that update() is walking by index; update() calls this
    // again once its loop is over.
    if (updating_)
        return;
    std::erase_if(elements_, [this](const std::unique_ptr<Element>& element) {
        if (!element->entries.empty())
            return false;
        byTarget_.erase(element->target);
        return true;
    });
}

template <typename Match>
void ActionManager::removeFirst(const Node* target, Match match) {
    Element* element = find(target);
    if (element == nullptr)
        return;
    for (size_t i = 0; i < element->entries.size(); ++i) {
        if (match(element->entries[i].action)) {
            detach(*element, i);
            break;
        }
    }
    dropEmptyElements();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr)
        return;
    // An action without a target finds no element, since addAction() never stores a null node.
    removeFirst(action->getTarget(), [action](const Action* running) { return running == action; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFirst(target, [tag](const Action* running) { return running->getTag() == tag; });
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = find(target);
    if (element == nullptr)
        return;
    // Walks backwards so that erasing does not move entries still to be checked. The index is
    // tested again because stopping one action may remove others and shorten the list.
    for (size_t i = element->entries.size(); i-- > 0;) {
        if (i < element->entries.size() && element->entries[i].action->getTag() == tag)
            detach(*element, i);
    }
    dropEmptyElements();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (element == nullptr)
        return;
    while (!element->entries.empty())
        detach(*element, element->entries.size() - 1);
    if (updating_) {
        // The element stays until the update loop ends; it must not keep pointing at a node about to go.
        element->target = nullptr;
        // A later addAction() for this node in the same update then builds a new element. The old
        // one, with its null target, cannot erase the new mapping when it is dropped.
        byTarget_.erase(target);
    }
    dropEmptyElements();
}

void ActionManager::removeAllActions() {
    for (auto& element : elements_) {
        while (!element->entries.empty())
            detach(*element, element->entries.size() - 1);
    }
    if (!updating_) {
        elements_.clear();
        byTarget_.clear();
    } else {
        // The null targets make a running update() leave its current node and skip the rest; the
        // empty elements are dropped when it ends.
        for (auto& element : elements_)
            element->target = nullptr;
        byTarget_.clear();
    }
}

// Returns the first match in running order, or null. The pointer carries no extra reference for
// the caller.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (element == nullptr)
        return nullptr;
    for (const Entry& entry : element->entries) {
        if (entry.action->getTag() == tag)
            return entry.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActions(const Node* target) const {
    Element* element = find(target);
    return element ? element->entries.size() : 0;
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Element* element = find(target);
    if (element == nullptr)
        return 0;
    return static_cast<size_t>(
        std::count_if(element->entries.begin(), element->entries.end(),
                      [tag](const Entry& entry) { return entry.action->getTag() == tag; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : elements_)
        count += element->entries.size();
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    // Without an element nothing is recorded; the `paused` argument of the addAction() that
    // creates one then decides.
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target))
        element->paused = false;
}

void ActionManager::update(float dt) {
    // From here updating_ takes over from frameStarted_ in marking new actions for a zero step.
    frameStarted_ = false;
    updating_ = true;
    // Index loop over elements: call-backs may add elements (their actions are stepped this frame, from
    // zero).
    for (size_t e = 0; e < elements_.size(); ++e) {
        Element* element = elements_[e].get();
        if (element->target == nullptr || element->paused || element->entries.empty())
            continue;
        RefPtr<Node> keepTarget(element->target);
        // A snapshot of the node's actions, held for the step: call-backs may stop or release any of them.
        scratch_.clear();
        for (const Entry& entry : element->entries) {
            entry.action->retain();
            scratch_.push_back(entry.action);
        }
        for (Action* action : scratch_) {
            if (element->target == nullptr)
                break;
            // Looked up again for each action because an earlier one in the snapshot may have
            // removed it. A removed action is still alive here but must not be stepped.
            auto entry = std::find_if(element->entries.begin(), element->entries.end(),
                                      [action](const Entry& other) { return other.action == action; });
            if (entry == element->entries.end())
                continue;
            action->step(entry->zeroUpdate == updateIndex_ ? 0.0f : dt);
            if (element->target == nullptr || !action->isDone())
                continue;
            // The step may have changed the vector, so the iterator from before it cannot be
            // reused.
            entry = std::find_if(element->entries.begin(), element->entries.end(),
                                 [action](const Entry& other) { return other.action == action; });
            if (entry != element->entries.end())
                detach(*element, static_cast<size_t>(entry - element->entries.begin()));
        }
        // Also reached through the break above, so every retain of the snapshot is matched.
        for (Action* action : scratch_)
            action->release();
        scratch_.clear();
    }
    // Must be cleared before dropEmptyElements(), which does nothing while it is set.
    updating_ = false;
    ++updateIndex_;
    dropEmptyElements();
}

}  // namespace engine
