#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class CoverNode;

// Dots of one colour on a small ring around the covered object, added to the board at the hit effects' z
// order for an effect to carry away; empty when the cover lies on nothing on a board.
std::vector<engine::Node*> coverHitDotRing(const CoverNode* cover, int count, float radius,
                                           engine::Color4F color);
