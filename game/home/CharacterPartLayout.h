#pragma once

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/app/TextureName.h"
#include "game/home/CharacterPart.h"

// The fixed layout of the character's parts. Positions are fractions of the parent's size (the character
// for top-level parts, the head for its children). Anything outside 1 to 12 answers the neutral value.

// Children of the character node, in creation order.
std::vector<CharacterPart> characterPartTopLevelParts();
// The parts drawn inside this part, in creation order.
std::vector<CharacterPart> characterPartChildren(CharacterPart part);
TextureName characterPartTextureName(CharacterPart part);
int characterPartPositionZ(CharacterPart part);
engine::Vec2 characterPartAnchorPoint(CharacterPart part);
engine::Vec2 characterPartPos(CharacterPart part);
bool characterPartVisible(CharacterPart part);
// (x, y); the x value is applied to both axes. The smile starts squashed to the smallest normal float.
std::pair<float, float> characterPartScale(CharacterPart part);
// A hand gets a copy of its picture over the items it holds, so its fingers close over them.
bool characterPartAboveChildren(CharacterPart part);
