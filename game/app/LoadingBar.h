#pragma once

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/Node.h"
#include "game/app/TextureName.h"

// A picture of which only the left part shows, from 0 to 100 percent, moved there over time.
class LoadingBar : public engine::Node {
  public:
    static LoadingBar* create(TextureName image);
    bool init(TextureName image);

    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // Moves linearly from the current percent to the target over the duration (0: at once).
    void setPercentAnimated(float percent, float duration);

  private:
    void update(float dt) override;

    engine::ClippingRectangleNode* clip_ = nullptr;
    float percent_ = 0;
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
};
