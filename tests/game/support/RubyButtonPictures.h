#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "game/app/Constants.h"

namespace game_testing {

// An offer's rubies-button title as drawn, against its price badge as drawn and its button's box, all in
// world points: on the button, inside its round left end, and a clear gap before the price.
inline void expectRubyTitleOnItsButton(const engine::Rect& title, const engine::Rect& price,
                                       const engine::Rect& button, const std::string& text) {
    EXPECT_GE(title.minX(), button.minX() + 10) << text;
    EXPECT_LE(title.maxX() + POS::SHADOW_OFFSET, price.minX()) << text;
    EXPECT_GE(title.minY(), button.minY()) << text;
    EXPECT_LE(title.maxY(), button.maxY()) << text;
}

}  // namespace game_testing
