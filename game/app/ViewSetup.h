#pragma once

// How the window is fitted to the design resolution: the resolution table, the policy chosen from
// the frame's aspect ratio and the content scale factor chosen from its height.

#include "engine/base/Geometry.h"

namespace VIEW {
inline constexpr engine::Size DESIGN_SIZE{320, 480};
inline constexpr engine::Size SMALL_SIZE{320, 480};
inline constexpr engine::Size MEDIUM_SIZE{768, 1024};
inline constexpr engine::Size LARGE_SIZE{1536, 2048};
}  // namespace VIEW

enum class ViewResolutionPolicy {
    fixedWidth,
    fixedHeight,
};

// Fixed height when the frame is wider than the design ratio, fixed width otherwise (ties included).
ViewResolutionPolicy viewResolutionPolicy(engine::Size frameSizeInPixels);

// 1, 2.1333334 or 4.2666667 by the frame height's size class.
float viewContentScaleFactor(engine::Size frameSizeInPixels);
