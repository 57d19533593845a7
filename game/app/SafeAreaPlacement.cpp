/*
 * Moves a wanted centre only as far as needed to bring the balloon inside the safe area and its
 * margins. Both functions first pull the area's edges in by half the balloon's size, which turns
 * limits on its edges into limits on its centre, and then clamp to them.
 */
#include "game/app/SafeAreaPlacement.h"

#include <algorithm>

#include "game/app/Constants.h"

namespace {

float clampPreferringUpper(float value, float lower, float upper) {
    if (value >= upper)
        return upper;
    if (value < lower)
        return lower;
    return value;
}

}  // namespace

engine::Vec2 tipCentreInSafeArea(engine::Vec2 wanted, engine::Size tipSize, const engine::Rect& safeArea) {
    const float left = safeArea.minX() + tipSize.width / 2 + POS::BORDER_OFFSET;
    const float right = safeArea.maxX() - tipSize.width / 2 - POS::SHADOW_OFFSET;
    const float bottom = safeArea.minY() + tipSize.height / 2 + POS::BORDER_OFFSET - POS::SHADOW_OFFSET;
    const float top = safeArea.maxY() - tipSize.height / 2 - POS::SHADOW_OFFSET;
    return {clampPreferringUpper(wanted.x, left, right), clampPreferringUpper(wanted.y, bottom, top)};
}

float bubbleCentreXInSafeArea(float centreX, float bubbleWidth, const engine::Rect& safeArea) {
    const float minX = safeArea.minX() + POS::BORDER_OFFSET + bubbleWidth / 2;
    // For a safe area from 0 to 320, a bubble 100 wide and margins of 5 and 2, the centre stays
    // between 55 and 268.
    const float maxX = safeArea.maxX() - POS::SHADOW_OFFSET - bubbleWidth / 2;
    // Handled first because std::clamp is undefined when its lower bound exceeds the upper one.
    if (minX > maxX)
        return maxX;
    return std::clamp(centreX, minX, maxX);
}
