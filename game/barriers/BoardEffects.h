#pragma once

#include <array>

#include "game/app/TextureName.h"

class GameNode;

// The z order of hit effects on the board node, above every object.
inline constexpr int kBoardEffectZOrder = 27000;

// The pictures of an object with 1, 2 and 3 points of armour left.
using ArmorPictures = std::array<TextureName, 3>;

// Shows the picture of the armour the object has left; other amounts leave the picture as it is.
void showArmorPicture(GameNode* node, const ArmorPictures& pictures);
