#pragma once

#include <cstdint>

#include "game/app/TextureName.h"
#include "game/play/GameNode.h"

// What a source spreads.
enum class CoverSourceType : int32_t {
    viral = 0,
    ice = 1,
};

// The viral picture for 0, the ice picture for every other value.
TextureName coverSourceTypeGetTextureName(CoverSourceType type);

// A fixed board object from which a cover spreads; it takes no hits and never falls.
class CoverSourceNode : public GameNode {
  public:
    static CoverSourceNode* create();
    CoverSourceNode() = default;

    void hit(int n) override {}
    bool isMovable() override { return false; }

    void setType(CoverSourceType sourceType);
    CoverSourceType getType() const { return type; }
    // The warning that a cover is about to spread.
    void showSpreadAnimation();

    CoverSourceType type = CoverSourceType::viral;

  private:
    void showIceShake();
    void showViralBubbles();
};
