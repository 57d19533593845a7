/*
 * Implements the scene tree: ownership and order of children, cached transforms, inherited colour,
 * and the lifecycle that starts and stops a node's actions and timers. Setters only mark the local
 * transform dirty, and it is rebuilt when next asked for; colour and opacity are instead pushed
 * down the subtree at once. Entering or leaving a running parent drives the on... callbacks, which
 * walk a copy of the child list because user code may change the tree. Drawing goes from visit()
 * through the sorted children, with each node's world transform set before its draw().
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Create.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

namespace {

// Children held for the length of a lifecycle walk: callbacks may add or remove siblings.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    // The copy keeps removed nodes alive but does not follow the tree, so each walk checks parent_
    // again before it calls a child.
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

}  // namespace

// Both managers are kept as raw pointers and used again in the destructor, so they must outlive
// the node.
Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()) {}

Node::~Node() {
    for (Node* child : children_) {
        // A child may live on through someone else's reference, so its back pointer must not be
        // left pointing at this dead parent.
        child->parent_ = nullptr;
        child->release();
    }
    // Actions, timers and touch listeners are registered under this node's address; they have to
    // go before the memory does.
    actionManager_->removeAllActionsFromTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    Director::getInstance()->getTouchDispatcher()->removeListenersForNode(this);
}

Node* Node::create() {
    return createInitialized<Node>();
}

// Geometry

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size shifts the node's origin relative to its
    // position and the transform must be rebuilt.
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    // Going through the virtual per-axis setters lets a subclass that overrides them see uniform
    // scaling too.
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Colour

Color3B Node::parentDisplayedColor() const {
    // White is the neutral factor: without a parent, or under one that does not cascade, the node
    // shows its own colour unchanged.
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white();
}

uint8_t Node::parentDisplayedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

void Node::setColor(Color3B color) {
    realColor_ = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::updateDisplayedColor(Color3B parentColor) {
    // Integer product scaled back to 0..255, rounding down: 200 under a parent of 128 gives 25600
    // / 255 = 100, and a parent of 255 changes nothing.
    auto mix = [](uint8_t own, uint8_t parent) { return static_cast<uint8_t>(own * parent / 255); };
    displayedColor_ = {mix(realColor_.r, parentColor.r), mix(realColor_.g, parentColor.g),
                       mix(realColor_.b, parentColor.b)};
    // With cascading off, the children get white, but this node itself is still tinted by its
    // parent.
    Color3B passed = cascadeColor_ ? displayedColor_ : Color3B::white();
    for (Node* child : children_)
        child->updateDisplayedColor(passed);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    uint8_t passed = cascadeOpacity_ ? displayedOpacity_ : 255;
    for (Node* child : children_)
        child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColor_ = enabled;
    // The node's own displayed colour comes out the same; the call is needed to push the new
    // factor to the children.
    updateDisplayedColor(parentDisplayedColor());
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacity_ = enabled;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

// Children

void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    // The list must already be sorted by z. upper_bound finds the first larger z, so a new 0 in a
    // list of 0, 0, 1 goes in at index 2, behind its equals.
    auto position = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(position, child);
}

void Node::addChild(Node* child) {
    // Uses the z order the child already stores, for example from setLocalZOrder() before it had a
    // parent.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent is refused silently; it must be removed there first.
    if (child == nullptr || child->parent_ != nullptr || child == this)
        return;
    // This reference belongs to children_ and is given back by detachChild() or the destructor.
    child->retain();
    insertChild(child, localZOrder);
    child->parent_ = this;
    // Inherited colour and opacity are settled before onEnter(), so that callback already reads
    // the final displayed values.
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    if (running_) {
        // onEnter() may remove the child again, so it is held here and its parent is checked
        // before the second callback. During a transition that callback is left to this node's own
        // onEnterTransitionDidFinish() walk.
        RefPtr<Node> keep(child);
        child->onEnter();
        if (transitionFinished_ && child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The check is made here as well so that a child which already has a parent does not have its
    // tag changed.
    if (child == nullptr || child->parent_ != nullptr)
        return;
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == nullptr || child->parent_ != nullptr)
        return;
    child->setName(name);
    addChild(child, localZOrder);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The release at the end may drop the last other reference; this one keeps the child valid
    // until the function returns.
    RefPtr<Node> keep(child);
    // The exit callbacks and cleanup run while the child is still in the list with parent_ set, so
    // they can still reach the parent.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The lifecycle calls may already have moved the child.
    auto it = std::find(children_.begin(), children_.end(), child);
    // Whoever took the child out has already released the list's reference; going on would release
    // it twice.
    if (it == children_.end())
        return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    for (auto& child : snapshot(children_)) {
        // An earlier child's callbacks may have removed or moved this one.
        if (child->parent_ == this)
            detachChild(child.get(), cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this)
        return;
    // The child comes out before its z order changes, because insertChild() searches a list that
    // must be sorted. It never leaves the tree as far as the lifecycle goes: no callbacks run and
    // the reference is kept.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int localZOrder) {
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in drawing order wins, which is the one with the lowest z.
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

Node* Node::findChildByTagRecursive(int tag) const {
    if (Node* direct = getChildByTag(tag))
        return direct;
    for (Node* child : children_) {
        if (Node* found = child->findChildByTagRecursive(tag))
            return found;
    }
    return nullptr;
}

Node* Node::findChildByNameRecursive(const std::string& name) const {
    if (Node* direct = getChildByName(name))
        return direct;
    for (Node* child : children_) {
        if (Node* found = child->findChildByNameRecursive(name))
            return found;
    }
    return nullptr;
}

// Transforms

const AffineTransform& Node::getNodeToParentTransform() const {
    // The cache is mutable so that const queries can refresh it; any new input to the matrix must
    // mark it dirty in its setter.
    if (transformDirty_) {
        float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        float cosine = std::cos(radians);
        float sine = std::sin(radians);
        if (rotation_ == 0) {
            cosine = 1;
            sine = 0;
        }
        // Clockwise rotation in a y-up space, after scaling about the anchor.
        AffineTransform t;
        // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0)
        // goes to (0, -1): a clockwise quarter turn.
        t.a = cosine * scaleX_;
        t.b = -sine * scaleX_;
        t.c = sine * scaleY_;
        t.d = cosine * scaleY_;
        Vec2 anchor = getAnchorPointInPoints();
        // Chosen so that the anchor point lands exactly on the position. For size 100 by 50,
        // anchor (0.5, 0.5), position (200, 100), scale 2 and no rotation, tx = 200 - 2 * 50 = 100
        // and ty = 100 - 2 * 25 = 50.
        t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
        localTransform_ = t;
        transformDirty_ = false;
    }
    return localTransform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().applyInverse(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.location);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2::zero(), contentSize_));
}

bool Node::isVisibleUpToRoot() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool Node::hitTest(Vec2 worldPoint) const {
    // Computed from the current tree rather than taken from worldTransform_, so a move since the
    // last visit already counts.
    AffineTransform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible())
        return false;
    Vec2 local = toWorld.applyInverse(worldPoint);
    return Rect(Vec2::zero(), contentSize_).containsPoint(local) && isShownAt(worldPoint);
}

bool Node::isShownAt(Vec2 worldPoint) const {
    // Starts at the parent: a clipping node's visible area limits its descendants, not itself.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (!ancestor->showsChildrenAt(worldPoint))
            return false;
    }
    return true;
}

bool Node::drawsAt(Vec2 nodePoint) const {
    return contentSize_.width > 0 && contentSize_.height > 0 &&
           Rect(Vec2::zero(), contentSize_).containsPoint(nodePoint);
}

// Lifecycle

void Node::onEnter() {
    // Running before the children enter: a child added meanwhile (by a sibling's onEnter) enters at once.
    transitionFinished_ = false;
    running_ = true;
    // Actions and timers bound while the node was off stage were started paused; this sets them
    // going.
    resume();
    for (auto& child : snapshot(children_)) {
        // A child added by a sibling's onEnter() has already entered through addChild(); the
        // running_ check prevents a second onEnter().
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a node added to this one by their callbacks does not
    // enter.
    running_ = false;
    for (auto& child : snapshot(children_)) {
        // A child that was removed and added back during the walk has already exited and is
        // skipped.
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::cleanup() {
    // Removes the actions for good, unlike the pause in onExit(); a node detached without cleanup
    // keeps them paused and goes on when it enters again.
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this)
            child->cleanup();
    }
}

// Drawing

void Node::visit(RenderContext& context, const AffineTransform& parentTransform) {
    if (!visible_)
        return;
    // Must precede the hooks, the children and draw(), which all rely on it. A hidden node returns
    // earlier and keeps the value of its last visit.
    worldTransform_ = parentTransform * getNodeToParentTransform();
    beginVisit(context);
    visitChildrenAndSelf(context);
    endVisit(context);
}

void Node::visitChildrenAndSelf(RenderContext& context) {
    size_t i = 0;
    // Relies on the z sorting: the loop stops at the first child with z 0 or more, and the second
    // loop goes on from the same index after the node has drawn itself.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(context, worldTransform_);
    draw(context);
    for (; i < children_.size(); ++i)
        children_[i]->visit(context, worldTransform_);
}

// Actions

Action* Node::runAction(Action* action) {
    if (action == nullptr || !action->isStopped())
        return nullptr;
    // The last argument starts the action paused while the node is off stage; resume() in
    // onEnter() lets it run.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The target check keeps a node from stopping an action that runs on another one.
    if (action && action->getTarget() == this)
        actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager_->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActions(this);
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return actionManager_->getNumberOfRunningActionsByTag(this, tag);
}

// Timers

void Node::schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // As with actions, a timer set up off stage starts paused and waits for onEnter().
    scheduler_->schedule(std::move(callback), static_cast<Ref*>(this), interval, repeat, delay, !running_,
                         key);
}

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate(int priority) {
    // The callback holds a bare pointer to this node, which is why the destructor must unschedule
    // everything bound to it.
    scheduler_->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
}

}  // namespace engine
