#pragma once

#include <vector>

#include "game/app/BaseNode.h"
#include "game/app/TextureName.h"
#include "game/play/BoardGeometry.h"

// A floor tile under a board cell: armoured layers that the letters standing on it wear away. It never
// falls and never takes a cell; its anchor is the cell's lower-left corner.
class TileNode : public BaseNode {
  public:
    static TileNode* create();
    bool init() override;

    // The pictures of 1, 2 and 3 layers.
    static std::vector<TextureName> getArmorTextureNames();

    // Removes one layer; nothing once the tile is cleared.
    void hit();
    void showHitAnimation();
    void showArmor();
    void reset();
    bool isActive() const { return hits < armor; }
    int armorLeft() const { return armor - hits; }

    int armor = 1;
    GamePos gamePos{-1, -1};
    int hits = 0;

  private:
    static TextureName armorTextureName(int layers);
};
