/*
 * Scrolls a container under a clipping view by dragging. A claimed touch feeds drag_, whose steps
 * go to setContentOffset; that clamps the offset, moves the container and then tells onScrolled
 * and the delegate. A touch that ends inside the view without becoming a drag goes to onTap
 * instead.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderContext.h"

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    ScrollView* view = createInitialized<ScrollView>();
    if (!view)
        return nullptr;
    view->setViewSize(viewSize);
    if (container)
        view->setContainer(container);
    return view;
}

bool ScrollView::init() {
    if (!Node::init())
        return false;
    // Gives the view a container from the start; setContainer ignores null, so one stays in place
    // afterwards.
    setContainer(Node::create());
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const Touch& touch) {
        if (!touchEnabled_ || touching_ || !isVisibleUpToRoot() || !touchInView(touch.location))
            return false;
        touching_ = true;
        drag_.begin(touch.location.x, touch.location.y);
        return true;
    };
    listener_->onTouchMoved = [this](const Touch& touch) {
        auto delta = drag_.move(touch.location.x, touch.location.y);
        if (!delta)
            return;
        // Movement in world points, brought into this node's space (the view may be scaled).
        const Vec2 local =
            convertToNodeSpace(touch.location) - convertToNodeSpace(touch.location - Vec2(0, delta->second));
        // Subtracting two converted points cancels the view's position and leaves its scale: at
        // scale 0.5, a move of 10 world points scrolls by 20.
        setContentOffset(getContentOffset() + Vec2(0, local.y));
    };
    listener_->onTouchEnded = [this](const Touch& touch) {
        touching_ = false;
        // The tracker is asked before it is reset below, since begin clears the dragging flag.
        if (!drag_.isDragging() && touchInView(touch.location))
            onTap(container_->convertToNodeSpace(touch.location));
        drag_.begin(0, 0);
    };
    listener_->onTouchCancelled = [this](const Touch&) {
        touching_ = false;
        drag_.begin(0, 0);
    };
    Director::getInstance()->getTouchDispatcher()->addListener(listener_.get(), this);
    return true;
}

bool ScrollView::touchInView(Vec2 world) const {
    return hitTest(world);
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    // The allowed range depends on the view size, so the present offset is clamped again.
    setContentOffset(getContentOffset());
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_)
        return;
    if (container_)
        removeChild(container_, true);
    container_ = container;
    container_->setAnchorPoint({0, 0});
    addChild(container_);
    setContentOffset(maxContainerOffset());
}

Vec2 ScrollView::minContainerOffset() const {
    const Size view = getContentSize();
    const Size content = container_ ? container_->getContentSize() : Size();
    // A view 300 high over content 1000 high gives -700, which brings the content's top edge into
    // view. Content smaller than the view gives 0 and can't scroll.
    return {std::min(0.0f, view.width - content.width), std::min(0.0f, view.height - content.height)};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, 0};
}

void ScrollView::setContentOffset(Vec2 offset) {
    if (!container_)
        return;
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // The lower bound is never above 0, the upper one, as clamp requires.
    const Vec2 clamped(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
    // An unchanged offset notifies nobody, so callers that need a refresh regardless must do it
    // themselves.
    if (clamped == container_->getPosition())
        return;
    container_->setPosition(clamped);
    onScrolled();
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2();
}

bool ScrollView::showsChildrenAt(Vec2 worldPoint) const {
    return getNodeToWorldTransform()
        .applyToRect(Rect(Vec2::zero(), getContentSize()))
        .containsPoint(worldPoint);
}

void ScrollView::beginVisit(RenderContext& context) {
    const Size view = getContentSize();
    // Must be matched by the pop in endVisit, or the clipping would carry over to nodes drawn
    // later.
    context.renderer.pushScissor(getWorldTransform().applyToRect(Rect(0, 0, view.width, view.height)));
}

void ScrollView::endVisit(RenderContext& context) {
    context.renderer.popScissor();
}

}  // namespace engine
