#pragma once

#include <vector>

#include "engine/scene/DrawNode.h"
#include "game/barriers/CoverNode.h"

// Viral growth: pins the letter tile under it; when it is destroyed the letter is lost with it.
class ViralNode : public CoverNode {
  public:
    static ViralNode* create();
    ViralNode() = default;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void showHitAnimation() override;
    void uncover() override;

    // Each bubble blinks at a random place after a random pause, for as long as the cover is on screen.
    void scheduleBubble(int i);
    void showBubble(int i);

    // Children of the cover.
    std::vector<engine::DrawNode*> bubbles;
};
