#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/render/gl/EglOffscreenContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Node.h"

namespace game_testing {

// An offscreen GL context and a renderer drawing into it; no renderer where the machine has no GL.
inline std::unique_ptr<engine::GlRenderer> openOffscreenGl(
    std::unique_ptr<engine::EglOffscreenContext>* context, std::string* error) {
    *context = engine::EglOffscreenContext::create(error);
    if (!*context)
        return nullptr;
    return engine::GlRenderer::create(engine::GlRenderer::Screen::Offscreen);
}

// The last frame, 640 pixels wide and by default 960 high, kept as a picture in $QM_SCREENSHOT_DIR, or else
// in defaultDir.
inline engine::Image keepFrame(engine::GlRenderer& gl, const std::string& defaultDir, const std::string& name,
                               int heightPx = 960) {
    engine::Image frame = gl.readFrame();
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, heightPx);
    const char* chosen = std::getenv("QM_SCREENSHOT_DIR");
    const std::string dir = chosen ? chosen : defaultDir;
    engine::FileUtils::createDirectories(dir);
    engine::writePngFile(frame, dir + "/" + name);
    return frame;
}

// A pixel at a point of the design (y up), two pixels a point.
inline engine::Color4B designPixel(const engine::Image& frame, float x, float y) {
    const int px = std::clamp(static_cast<int>(x * 2), 0, frame.width - 1);
    const int row = std::clamp(frame.height - 1 - static_cast<int>(y * 2), 0, frame.height - 1);
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(row) * frame.width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// How far two colours lie apart: the sum of their channels' differences, alpha aside.
inline int colourDifference(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Points (every second one) of the square of the side around the design point whose colour differs from the
// colour: how much is drawn there.
inline int pointsUnlike(const engine::Image& frame, engine::Vec2 centre, float side, engine::Color4B colour) {
    int count = 0;
    for (float dx = -side / 2; dx <= side / 2; dx += 2) {
        for (float dy = -side / 2; dy <= side / 2; dy += 2)
            count += colourDifference(designPixel(frame, centre.x + dx, centre.y + dy), colour) > 60;
    }
    return count;
}

// The node's bounding box in world points (for nodes that are neither rotated nor flipped).
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    if (!parent)
        return box;
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high = parent->convertToWorldSpace({box.maxX(), box.maxY()});
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The colour of a pixel counted from the frame's top left, row by row.
inline engine::Color4B framePixel(const engine::Image& frame, size_t index) {
    const uint8_t* p = &frame.rgba[index * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The pixels where two frames of one size differ by more than a faint shade: what a node draws, when one
// frame shows it and the other does not.
inline std::vector<bool> changedPixels(const engine::Image& a, const engine::Image& b) {
    std::vector<bool> changed(static_cast<size_t>(a.width) * a.height);
    for (size_t i = 0; i < changed.size(); ++i)
        changed[i] = colourDifference(framePixel(a, i), framePixel(b, i)) > 30;
    return changed;
}

// The smallest rectangle, in design points, holding every pixel where the two frames differ by more than a
// faint shade; empty when they match.
inline engine::Rect changedRect(const engine::Image& a, const engine::Image& b) {
    const std::vector<bool> changed = changedPixels(a, b);
    int left = a.width, right = -1, top = a.height, bottom = -1;
    for (int row = 0; row < a.height; ++row) {
        for (int px = 0; px < a.width; ++px) {
            if (!changed[static_cast<size_t>(row) * a.width + px])
                continue;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0)
        return {};
    // Two pixels a point, rows counted down from the top.
    return engine::Rect(left / 2.0f, (a.height - 1 - bottom) / 2.0f, (right - left + 1) / 2.0f,
                        (bottom - top + 1) / 2.0f);
}

// The least vertical distance in pixels from a pixel of the upper picture down to one of the lower, over
// the columns where both draw; negative where the lower one reaches above the upper.
inline int verticalGap(const std::vector<bool>& upper, const std::vector<bool>& lower, int width) {
    const int height = static_cast<int>(upper.size()) / width;
    int gap = height;
    for (int x = 0; x < width; ++x) {
        int upperBottom = -1;  // rows run top to bottom
        int lowerTop = height;
        for (int row = 0; row < height; ++row) {
            const size_t i = static_cast<size_t>(row) * width + x;
            if (upper[i])
                upperBottom = row;
            if (lower[i] && lowerTop == height)
                lowerTop = row;
        }
        if (upperBottom >= 0 && lowerTop < height)
            gap = std::min(gap, lowerTop - upperBottom - 1);
    }
    return gap;
}

}  // namespace game_testing
