/*
 * Checks the row of three stars and the ruby badge of a won level by stepping through their
 * animations. Stars start blank, and a timer fills the requested number one after another, each
 * followed by confetti, sparkles and shines. The effects are child nodes of the row, so the tests
 * count them by z-order and node class. Advances are cumulative, so each expectation depends on
 * the time passed before it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Scheduler.h"
#include "engine/scene/DrawNode.h"
#include "game/progress/AddRubyNode.h"
#include "game/progress/StarsNode.h"
#include "tests/game/ui/UiTest.h"

namespace {

class StarsNodeTest : public ui_testing::UiTest {
  protected:
    StarsNode* makeStars() {
        engine::Scene* scene = runScene();
        StarsNode* stars = StarsNode::create();
        scene->addChild(stars);
        return stars;
    }

    // Compares texture pointers, which relies on the factory returning the same texture object for
    // the same name.
    static bool isFull(engine::Sprite* star, TextureName full) {
        return star->getTexture() == NodeFactory::getInstance()->textureForName(full);
    }

    // Confetti pieces are draw nodes at z-order 900, while sparkles and shines are other nodes at
    // 1100. Both conditions are needed to tell the effects apart.
    static int count(StarsNode* node, int zOrder, bool drawNodes) {
        int found = 0;
        for (engine::Node* child : node->getChildren()) {
            const bool isDraw = dynamic_cast<engine::DrawNode*>(child) != nullptr;
            if (child->getLocalZOrder() == zOrder && isDraw == drawNodes)
                ++found;
        }
        return found;
    }
};

TEST_F(StarsNodeTest, BuildsThreeBlankStarsAroundTheCentre) {
    StarsNode* stars = makeStars();
    EXPECT_EQ(stars->getContentSize(), engine::Size(189, 120));
    ASSERT_EQ(stars->getStars().size(), 3u);
    // The outer stars sit a third of the width from the centre: 189 / 3 = 63.
    EXPECT_EQ(stars->getStars()[0]->getPosition(), engine::Vec2(-63, 0));
    EXPECT_EQ(stars->getStars()[1]->getPosition(), engine::Vec2(0, 20));
    EXPECT_EQ(stars->getStars()[2]->getPosition(), engine::Vec2(63, 0));
    EXPECT_TRUE(isFull(stars->getStars()[1], TextureName::starCenterBlank));
}

TEST_F(StarsNodeTest, TwoStarsFillAtQuarterIntervalsWithTheirEffects) {
    StarsNode* stars = makeStars();
    // The interval is a quarter of the duration, 1.5 / 4 = 0.375 s, so nothing is filled at 0.36 s
    // and one star is at 0.41 s.
    stars->animate(1.5f, 2);
    EXPECT_TRUE(engine::Director::getInstance()->getScheduler()->isScheduled("starsNodeTimerKey", stars));
    advance(0.36f);
    EXPECT_EQ(stars->getFilledCount(), 0);
    advance(0.05f);
    EXPECT_EQ(stars->getFilledCount(), 1);
    // The pop turns the star full half-way; its effects start one interval after the pop began.
    advance(0.25f);
    EXPECT_TRUE(isFull(stars->getStars()[0], TextureName::starLeftFull));
    // Now 0.86 s have passed. The first star's effects began at 0.375 + 0.375 = 0.75 s, while
    // those of the second are still to come.
    advance(0.2f);
    EXPECT_EQ(count(stars, 900, true), 30) << "confetti";
    EXPECT_EQ(count(stars, 1100, false), 10 + 5) << "odd sparkles and the shines";
    advance(1.5f);
    EXPECT_EQ(stars->getFilledCount(), 2);
    EXPECT_TRUE(isFull(stars->getStars()[1], TextureName::starCenterFull));
    EXPECT_FALSE(isFull(stars->getStars()[2], TextureName::starRightFull));
    // After the second star the timer must remove itself, although the third star remains blank.
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled("starsNodeTimerKey", stars));
    // Sparkles and confetti have flown off; the five shines of each filled star stay.
    advance(3);
    EXPECT_EQ(count(stars, 900, true), 0);
    EXPECT_EQ(count(stars, 1100, false), 10);
}

TEST_F(StarsNodeTest, RubyBadgeStaysInvisibleUntilShown) {
    engine::Scene* scene = runScene();
    AddRubyNode* badge = AddRubyNode::create();
    scene->addChild(badge);
    EXPECT_EQ(badge->getScale(), std::numeric_limits<float>::min());
    // The second argument is a delay: at 0.7 s the badge is still hidden, and by 1.2 s it has
    // grown to full size.
    badge->showRubyCount(3, 0.75f);
    advance(0.7f);
    EXPECT_EQ(badge->getScale(), std::numeric_limits<float>::min());
    advance(0.5f);
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    EXPECT_EQ(badge->getCountLabel()->getString(), "+3");
}

}  // namespace
