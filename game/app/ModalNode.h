#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "game/app/BaseNode.h"

class BaseAlert;

// The full-screen layer an alert is shown on: black at alpha 200, swallowing every touch. It slides the
// alert in from above the top edge and out again, and closes it on a tap outside when asked to.
class ModalNode : public BaseNode {
  public:
    static ModalNode* create();
    bool init() override;

    // Centres the alert, makes its close() slide it out, and slides it in.
    void setContentNode(BaseAlert* alert);
    void animate(bool in, std::function<void()> callback);
    // Slides the alert out; asked while the alert slides in, it does so once the alert is in. Asked while the
    // alert is busy otherwise, it does nothing.
    void closeAnimated();
    BaseAlert* getContentNode() const { return contentNode_; }

    // Run when the alert has moved out.
    std::function<void(ModalNode* layer)> closedHandler;
    bool closeOnTouch = true;
    // Run when the alert has moved in.
    std::function<void()> shownHandler;

  private:
    BaseAlert* contentNode_ = nullptr;  // a child
    bool movingIn_ = false;
    bool closeWhenShown_ = false;
    engine::RefPtr<engine::TouchListener> touchListener_;
};
