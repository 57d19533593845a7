#pragma once

#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/BaseNode.h"

// The landscape behind the home and rules screens: a sky, a strip of ground with fifteen tufts of grass
// scattered at random, standing stones and a sun half hidden by the ground. Every few seconds the sun
// pulses and the grass sways in a wave from left to right.
class HomeBackgroundNode : public BaseNode {
  public:
    static constexpr int GRASS_COLUMNS = 5;
    static constexpr int GRASS_ROWS = 3;

    static HomeBackgroundNode* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void showIdleAnimation() override;

    // Hides the tufts that would stand in front of the character's feet.
    void updateWithCharacter(BaseNode* character);
    static void animateGrassNode(engine::Sprite* grass);

    engine::LayerGradient* getSky() const { return sky; }
    engine::LayerGradient* getGround() const { return ground; }
    engine::Sprite* getStones() const { return stones; }
    engine::Sprite* getSun() const { return sun; }
    // Column by column, bottom row first: index 3 x column + row.
    const std::vector<engine::Sprite*>& getGrass() const { return grass; }

  private:
    void setupUI();
    void setupGrass();

    engine::LayerGradient* sky = nullptr;  // children
    engine::LayerGradient* ground = nullptr;
    engine::Sprite* stones = nullptr;
    engine::Sprite* sun = nullptr;
    std::vector<engine::Sprite*> grass;
};
