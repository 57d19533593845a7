#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "game/app/BaseNode.h"

// Stands for a rewarded video on screen: a dark layer over the whole scene with the "video" title and the
// whole seconds left, taking every touch while it is there.
class VideoCoverNode : public BaseNode {
  public:
    // Above every alert and tip of a scene.
    static constexpr int kZOrder = 30000;

    static VideoCoverNode* create();
    bool init() override;

    // Shown rounded up: 5 at the start of a five-second video, 1 in its last second.
    void setSecondsLeft(double seconds);
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getSecondsLabel() const { return secondsLabel_; }

  private:
    engine::Label* titleLabel_ = nullptr;  // children
    engine::Label* secondsLabel_ = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener_;
};
