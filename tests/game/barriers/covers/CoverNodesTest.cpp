/*
 * Checks single cover nodes apart from any level: how a cover locks, what it shows after a hit,
 * and how its effects run. A cover is created, laid over a letter and hit, then the scene clock is
 * advanced by hand until the flying pieces have gone. The pieces are recognised among the board's
 * children by their drawing order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/DrawNode.h"
#include "game/barriers/BoardEffects.h"
#include "game/barriers/ChainNode.h"
#include "game/barriers/EarthNode.h"
#include "game/barriers/IceNode.h"
#include "game/barriers/ViralNode.h"
#include "tests/game/barriers/covers/CoverTestSupport.h"

namespace {

using cover_testing::CoverTest;

class CoverNodesTest : public CoverTest {
  protected:
    size_t effectsOnBoard() const {
        // Only direct children of the board are looked at, so pieces attached elsewhere would not
        // be counted.
        return std::count_if(
            board->getChildren().begin(), board->getChildren().end(),
            [](engine::Node* child) { return child->getLocalZOrder() == kBoardEffectZOrder; });
    }
};

TEST_F(CoverNodesTest, EachCoverLocksInItsWayAndBurstsIntoPiecesWhenHit) {
    const struct {
        const char* name;
        std::function<CoverNode*()> make;
        int lockKind;
        bool lettersOnly;
        TextureName picture;
        size_t pieces;
    } kinds[] = {
        {"chain", [] { return ChainNode::create(); }, 1, false, TextureName::nodeChainArmor2, 10},
        {"earth", [] { return EarthNode::create(); }, 2, false, TextureName::nodeEarthArmor2, 10},
        {"ice", [] { return IceNode::create(); }, 2, false, TextureName::nodeIce, 8},
        {"viral", [] { return ViralNode::create(); }, 1, true, TextureName::nodeViral, 10},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        CoverNode* cover = kind.make();
        EXPECT_EQ(cover->lockKind, kind.lockKind);
        EXPECT_EQ(cover->lettersOnly, kind.lettersOnly);
        EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0, 0));
        // One hit out of three leaves the cover alive with two to go, hence the Armor2 pictures
        // expected for chain and earth. Ice and viral are expected to show their one plain
        // picture.
        cover->armor = 3;
        cover->reset();
        lay(cover, letterAt({2, 2}));
        cover->hit(1);
        EXPECT_TRUE(showsPicture(cover, kind.picture));
        EXPECT_EQ(effectsOnBoard(), kind.pieces);
        run(2);
        EXPECT_EQ(effectsOnBoard(), 0u) << "the pieces fly off and are gone";
        // Empties the board so that the next kind's pieces are counted from zero.
        board->removeAllChildren();
    }
}

TEST_F(CoverNodesTest, ViralBubblesBlinkWhileTheCoverIsOnScreen) {
    ViralNode* viral = ViralNode::create();
    ASSERT_EQ(viral->bubbles.size(), 2u);
    for (engine::DrawNode* bubble : viral->bubbles) {
        EXPECT_EQ(bubble->getParent(), viral);
        // A tiny bound instead of an exact 0 allows for a start scale that is not zero but cannot
        // be seen.
        EXPECT_LT(bubble->getScale(), 1e-30f);
    }
    lay(viral, letterAt({1, 1}));
    float largest = 0;
    // Samples 150 steps of 0.01 seconds and keeps the largest scale, because a blinking bubble may
    // be small again when the time is up.
    for (int frame = 0; frame < 150; ++frame) {
        run(0.01f);
        for (engine::DrawNode* bubble : viral->bubbles)
            largest = std::max(largest, bubble->getScale());
    }
    EXPECT_GT(largest, 0.5f) << "a bubble swells within a second and a half";
    for (engine::DrawNode* bubble : viral->bubbles) {
        const engine::Vec2 at = bubble->getPosition();
        EXPECT_GE(at.x, 2);
        EXPECT_LE(at.x, 32);
        EXPECT_GE(at.y, 2);
        EXPECT_LE(at.y, 32);
    }
}

}  // namespace
