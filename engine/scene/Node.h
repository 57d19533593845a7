#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
struct RenderContext;
struct Touch;

// A scene-graph node: a transform, a colour, children ordered by local z order (ties in insertion order),
// the running state and the actions and timers bound to it. Everything runs on the main thread.
//
// Coordinates: y up; rotation in degrees, clockwise; the anchor is a fraction of the content size that the
// position refers to. Subclasses draw in draw() with world-point vertices from getWorldTransform().
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // Public for createInitialized<T>(); nodes are freed through release().
    Node();
    static Node* create();
    virtual bool init() { return true; }

    // Geometry
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }  // the x scale when the two differ
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // This node and every ancestor visible: a touch must not reach a widget inside a hidden parent.
    bool isVisibleUpToRoot() const;

    // Colour and opacity multiply down the tree while cascading is on (the default).
    virtual void setColor(Color3B color);
    Color3B getColor() const { return realColor_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup stops the removed node's actions and timers (and those of its subtree).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves the child behind its new z-order peers.
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }

    // In drawing order: local z order, ties in the order they were added or reordered.
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Direct children first, then each child's subtree in child order; null when none matches.
    Node* findChildByTagRecursive(int tag) const;
    Node* findChildByNameRecursive(const std::string& name) const;

    // Transforms and conversions
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point instead of the node's origin.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;
    // Whether a world point lies on the content rectangle where the node is shown (see isShownAt); never
    // true through a collapsed (zero-scale) transform.
    bool hitTest(Vec2 worldPoint) const;
    // Whether every ancestor shows its children at a world point: what a clipping ancestor cuts away is
    // not there for touches either.
    bool isShownAt(Vec2 worldPoint) const;
    // Whether the node's own drawing covers a point of its space (a stencil's shape is made of this): its
    // content rectangle, unless the node draws elsewhere.
    virtual bool drawsAt(Vec2 nodePoint) const;

    // Lifecycle: a node entering a running scene gets onEnter, then onEnterTransitionDidFinish once the scene
    // has fully appeared; leaving, onExitTransitionDidStart then onExit. Overrides call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this subtree's actions and timers.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing: visit() skips invisible subtrees, computes the world transform, then draws children below z 0,
    // this node, and the rest, between beginVisit and endVisit (clipping nodes wrap their children there).
    virtual void visit(RenderContext& context, const AffineTransform& parentTransform);
    virtual void draw(RenderContext& context) {}
    // The world transform of the last visit (set before draw), for emitting vertices.
    const AffineTransform& getWorldTransform() const { return worldTransform_; }

    // Actions. runAction returns the action, or null when it is null or already running somewhere.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    size_t getNumberOfRunningActionsByTag(int tag) const;

    // Timers bound to this node (the scheduler's, with this node as target); paused while it is off stage.
    void schedule(SchedulerCallback callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // Pauses or resumes this node's actions and timers (onEnter and onExit do it for the whole subtree).
    void pause();
    void resume();

  protected:
    ~Node() override;

    // Whether the node shows its children at a world point; clipping nodes answer for their visible area.
    virtual bool showsChildrenAt(Vec2 worldPoint) const { return true; }
    // Hooks around the children of a visit, after the world transform is known.
    virtual void beginVisit(RenderContext& context) {}
    virtual void endVisit(RenderContext& context) {}
    // Draws the children below z 0, this node, then the other children; visit() calls it.
    void visitChildrenAndSelf(RenderContext& context);

    virtual void updateDisplayedColor(Color3B parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

  private:
    friend class Scene;

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }
    Color3B parentDisplayedColor() const;
    uint8_t parentDisplayedOpacity() const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;
    AffineTransform worldTransform_;

    Color3B realColor_ = Color3B::white();
    Color3B displayedColor_ = Color3B::white();
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeColor_ = true;
    bool cascadeOpacity_ = true;

    bool visible_ = true;
    bool running_ = false;
    bool transitionFinished_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained

    Scheduler* scheduler_;
    ActionManager* actionManager_;
};

}  // namespace engine
