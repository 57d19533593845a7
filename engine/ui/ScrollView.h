#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableLayout.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

// A vertically scrolling window of view size onto a container node (its child). Dragging moves the
// container within its bounds, with no bounce at the ends; what lies outside the view is clipped away, for
// touches too.
// A touch that moves more than a few points is a drag and never a tap (see onTap).
class ScrollView : public Node {
  public:
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init() override;

    void setViewSize(Size size);
    Size getViewSize() const { return getContentSize(); }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The container's position; clamped so the container covers the view where it can.
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setBounceable(bool) {}  // ends never bounce
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isDragging() const { return drag_.isDragging(); }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  protected:
    bool showsChildrenAt(Vec2 worldPoint) const override;
    void beginVisit(RenderContext& context) override;
    void endVisit(RenderContext& context) override;
    // A touch that began and ended on the view without becoming a drag, at a point in the container's space.
    virtual void onTap(Vec2 containerPoint) {}
    virtual void onScrolled() {}

  private:
    bool touchInView(Vec2 world) const;

    Node* container_ = nullptr;  // a child
    RefPtr<TouchListener> listener_;
    DragTracker drag_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    bool touching_ = false;
};

}  // namespace engine
