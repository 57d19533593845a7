/*
 * Compares the frame with the design size and the size classes to choose the fitting policy and
 * the content scale.
 */
#include "game/app/ViewSetup.h"

#include <algorithm>

ViewResolutionPolicy viewResolutionPolicy(engine::Size frameSizeInPixels) {
    // A 1080 by 1920 frame gives 0.5625 against the design's 0.667, so its width is fixed. The
    // height must not be zero.
    const float frameRatio = frameSizeInPixels.width / frameSizeInPixels.height;
    const float designRatio = VIEW::DESIGN_SIZE.width / VIEW::DESIGN_SIZE.height;
    return frameRatio > designRatio ? ViewResolutionPolicy::fixedHeight : ViewResolutionPolicy::fixedWidth;
}

float viewContentScaleFactor(engine::Size frameSizeInPixels) {
    // The limits are exclusive: a height of 1024 is still medium, 1025 is large.
    const engine::Size& sizeClass = frameSizeInPixels.height > VIEW::MEDIUM_SIZE.height  ? VIEW::LARGE_SIZE
                                    : frameSizeInPixels.height > VIEW::SMALL_SIZE.height ? VIEW::MEDIUM_SIZE
                                                                                         : VIEW::SMALL_SIZE;
    return std::min(sizeClass.height / VIEW::DESIGN_SIZE.height, sizeClass.width / VIEW::DESIGN_SIZE.width);
}
