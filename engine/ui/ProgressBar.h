#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Shows the left part of its image: percent 0 shows nothing, 100 the whole image. Its content size is the
// image's.
class ProgressBar : public Node {
  public:
    static ProgressBar* create();
    static ProgressBar* create(SpriteFrame* image);
    bool init() override;

    void setSpriteFrame(SpriteFrame* image);
    SpriteFrame* getSpriteFrame() const { return image_.get(); }
    // Clamped to [0, 100].
    void setPercent(float percent);
    float getPercent() const { return percent_; }

    void draw(RenderContext& context) override;

  private:
    RefPtr<SpriteFrame> image_;
    float percent_ = 100;
};

}  // namespace engine
