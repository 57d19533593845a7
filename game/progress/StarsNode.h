#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"

// The row of three stars of the level-completed alert: blank at first, then two or three fill one after
// another, each with a pop, a flash, sparkles, confetti and shines that twinkle around it while the node
// lives. The node's origin is the centre of the row.
class StarsNode : public BaseNode {
  public:
    static StarsNode* create();
    static int getStarCount() { return 3; }

    bool init() override;
    // Fills count stars, the first a quarter of the duration after the start, one a quarter later each.
    void animate(float duration, int count);
    // One tick of the timer: fills the next star.
    void starFrame();

    const std::vector<engine::Sprite*>& getStars() const { return stars; }
    int getFilledCount() const { return starIndex; }

  protected:
    ~StarsNode() override;

  private:
    void setupUI();
    void animateStar(int index);
    void spreadParticles(int index);
    void spreadConfetti(int index);
    void addShine(int index);
    void scheduleShineAnimation(int index, engine::Sprite* shine);

    std::vector<engine::Sprite*> stars;  // children
    engine::Sprite* flash = nullptr;     // child
    float interval = 0;
    int starIndex = 0;
    int starCount = 0;
};
