/*
 * Checks the board objects one at a time, without their tasks: how they answer hits, what they
 * show and where a reset puts them. placed() prepares a node and hangs it in the scene; the tests
 * then call it directly and move time on with run(), reading positions, scales and textures in
 * between. The run times are picked to land inside an animation or just past its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/app/Constants.h"
#include "game/app/NodeFactory.h"
#include "game/tasks/CoinNode.h"
#include "game/tasks/GoldNode.h"
#include "game/tasks/MonsterNode.h"
#include "game/tasks/MultiHitNode.h"
#include "game/tasks/PearlNode.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using ObjectNodesTest = play_testing::PlayTest;

template <typename Node>
Node* placed(engine::Node* parent, int armor) {
    // Armour and cell are set before reset(), which starts the object afresh: a coin or monster
    // keeps column 2 but is lifted from row 5 to the top row.
    Node* node = Node::create();
    node->armor = armor;
    node->gamePos = {2, 5};
    node->reset();
    parent->addChild(node);
    return node;
}

TEST_F(ObjectNodesTest, PearlHalvesStartApartAndCloseInAQuarterOfTheGapPerHit) {
    PearlNode* pearl = placed<PearlNode>(scene, GAME_PLAY_CONFIG::MAX_PEARL_ARMOR);
    const float sunWidth = pearl->getSunSprite()->getContentSize().width;
    const float moonWidth = pearl->getMoonSprite()->getContentSize().width;
    ASSERT_GT(sunWidth, 0);
    // Positions are sprite centres. At rest the sun's left edge is at 0 and the moon's right edge
    // at OBJECT_SIZE, which puts the centres half a width inside.
    const float restSun = sunWidth / 2;
    const float restMoon = GAME::OBJECT_SIZE - moonWidth / 2;
    const float gap = restMoon - restSun;
    EXPECT_FLOAT_EQ(pearl->getSunSprite()->getPositionX(), restSun);
    EXPECT_FLOAT_EQ(pearl->getMoonSprite()->getPositionX(), restMoon);
    EXPECT_FLOAT_EQ(pearl->getSunSprite()->getPositionY(), GAME::OBJECT_SIZE / 2);

    pearl->hit(3);
    // A hit moves the halves over 0.3 s.
    EXPECT_FLOAT_EQ(pearl->getSunSprite()->getPositionX(), restSun);
    run(0.35f);
    // Three hits of four close three quarters of the gap, and the halves share the way equally.
    // With a gap of 40, 30 is closed and each half moves 15.
    const float closed = gap * 3 / 4;
    EXPECT_NEAR(pearl->getSunSprite()->getPositionX(), restSun + closed / 2, 1e-3);
    EXPECT_NEAR(pearl->getMoonSprite()->getPositionX(), restMoon - closed / 2, 1e-3);
    EXPECT_FALSE(pearl->destroyed());

    pearl->hit(1);
    run(0.35f);
    EXPECT_TRUE(pearl->destroyed());
    // Nothing is left to show at no armour: the halves stay where the last hit put them.
    EXPECT_NEAR(pearl->getSunSprite()->getPositionX(), restSun + closed / 2, 1e-3);

    pearl->reset();
    // No run() comes in between: reset puts the halves back at once, without the sliding a hit
    // causes.
    EXPECT_FLOAT_EQ(pearl->getSunSprite()->getPositionX(), restSun);
    EXPECT_FLOAT_EQ(pearl->getMoonSprite()->getPositionX(), restMoon);
}

TEST_F(ObjectNodesTest, BlocksAndPearlsKeepTheirCellsWhileCoinsAndMonstersStopAboveThem) {
    PearlNode* pearl = PearlNode::create();
    MultiHitNode* block = MultiHitNode::create();
    EXPECT_FALSE(pearl->isMovable());
    EXPECT_FALSE(block->isMovable());
    EXPECT_TRUE(pearl->isPassImmovable());

    CoinNode* coin = CoinNode::create();
    MonsterNode* monster = MonsterNode::create();
    EXPECT_TRUE(coin->isMovable());
    EXPECT_FALSE(coin->isPassImmovable());
    EXPECT_TRUE(monster->isMovable());
    EXPECT_FALSE(monster->isPassImmovable());
    EXPECT_EQ(monster->boardZOrder, 900);
    EXPECT_EQ(coin->boardZOrder, 100);
    EXPECT_EQ(coin->armor, 1);
    // A new node has no cell yet; (-1, -1) lies off the board until a cell is assigned.
    EXPECT_EQ(coin->gamePos, GamePos(-1, -1));
}

TEST_F(ObjectNodesTest, GoldShineIsHiddenUntilItsIdleFlashPopsUpAndShrinksAway) {
    GoldNode* gold = placed<GoldNode>(scene, 1);
    ASSERT_NE(gold->getBackgroundSprite(), nullptr);
    EXPECT_EQ(gold->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeGold));
    // The shine is hidden by its scale, not by its visible flag, so the scale is what tells
    // whether it shows.
    EXPECT_FLOAT_EQ(gold->getShineSprite()->getScale(), kVanishedScale);
    EXPECT_FLOAT_EQ(gold->getShineSprite()->getPositionX(), 0.75f * GAME::OBJECT_SIZE);

    gold->showIdleAnimation();
    // A quarter of a second in, the flash is about at full size, with some tolerance for the time
    // steps; after 0.55 s in all it has shrunk away.
    run(0.25f);
    EXPECT_NEAR(gold->getShineSprite()->getScale(), 1, 0.05);
    run(0.3f);
    EXPECT_FLOAT_EQ(gold->getShineSprite()->getScale(), kVanishedScale);
}

TEST_F(ObjectNodesTest, CoinSpinsThroughItsTurnAndBackAndResetReturnsItToTheTopRow) {
    // The largest int as armour, so that hits do not wear the coin out.
    CoinNode* coin = placed<CoinNode>(scene, 2147483647);
    engine::Animation* spin = coin->getSpinAnimation();
    ASSERT_NE(spin, nullptr);
    const std::vector<TextureName> expected = {TextureName::nodeCoin,       TextureName::nodeCoinFrame1,
                                               TextureName::nodeCoinFrame2, TextureName::nodeCoinFrame3,
                                               TextureName::nodeCoinFrame1, TextureName::nodeCoinFrame2,
                                               TextureName::nodeCoin};
    ASSERT_EQ(spin->getFrames().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(spin->getFrames()[i]->texture(), NodeFactory::getInstance()->textureForName(expected[i]))
            << i;
    EXPECT_NEAR(spin->getDuration(), 0.5f, 1e-4);

    coin->showIdleAnimation();
    // Seven frames share 0.5 s, about 0.071 s each. Three and a half frames is 0.25 s, the middle
    // of the fourth, which has index 3 in the list above. The next 0.4 s runs past the end of the
    // spin.
    run(0.5f / 7 * 3.5f);
    EXPECT_EQ(coin->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeCoinFrame3));
    run(0.4f);
    EXPECT_EQ(coin->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeCoin));

    // Stands for a coin that has come down to row 0 and taken hits; reset keeps column 4 and
    // clears the row and the hits.
    coin->gamePos = {4, 0};
    coin->hits = 5;
    coin->reset();
    EXPECT_EQ(coin->gamePos, GamePos(4, GAME::ROW_COUNT - 1));
    EXPECT_EQ(coin->hits, 0);
}

TEST_F(ObjectNodesTest, ShieldedMonsterIgnoresHitsAndAMortalOneLosesHealthUntilItLeavesTheBoard) {
    MonsterNode* monster = placed<MonsterNode>(scene, GAME_PLAY_CONFIG::MONSTER_ARMOR);
    // The fatal hit takes the monster off its parent. Without this reference the scene's would be
    // the last one, and the checks after it would read a freed node.
    engine::RefPtr<MonsterNode> keep(monster);
    EXPECT_TRUE(monster->getImmortal());
    EXPECT_TRUE(monster->getShieldSprite()->isVisible());
    EXPECT_FLOAT_EQ(monster->getHealthPointNode()->getBar()->getPercent(), 100);

    monster->hit(2);
    // A shielded hit leaves no trace at all: it is not counted and no hit animation starts.
    EXPECT_EQ(monster->hits, 0);
    EXPECT_EQ(monster->getNumberOfRunningActionsByTag(MonsterNode::kHitActionTag), 0u);

    monster->setImmortal(false);
    EXPECT_FALSE(monster->getShieldSprite()->isVisible());
    // A lock stops hits by itself, even with the shield down, so it has to be cleared before the
    // monster can lose health.
    monster->lockState = 2;
    monster->hit(1);
    EXPECT_EQ(monster->hits, 0);
    monster->lockState = 0;

    monster->hit(1);
    EXPECT_EQ(monster->hits, 1);
    // With an armour of 3, one hit leaves two thirds, about 66.7 percent.
    EXPECT_NEAR(monster->getHealthPointNode()->getBar()->getPercent(), 100.0f * 2 / 3, 1e-3);
    // The hit picture is set by an action, so a short step is needed before it shows; 0.35 s later
    // the normal one is back.
    step(0.01f);
    EXPECT_EQ(monster->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeMonsterHit));
    run(0.35f);
    EXPECT_EQ(monster->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeMonster));
    EXPECT_EQ(monster->getParent(), scene);

    // Five is more than the two health points left; the bar stops at 0 instead of going below.
    monster->hit(5);
    EXPECT_TRUE(monster->destroyed());
    EXPECT_EQ(monster->getParent(), nullptr);
    EXPECT_FLOAT_EQ(monster->getHealthPointNode()->getBar()->getPercent(), 0);
}

TEST_F(ObjectNodesTest, ResetMonsterIsShieldedAtFullHealthOnTheTopRowOfItsColumn) {
    MonsterNode* monster = placed<MonsterNode>(scene, GAME_PLAY_CONFIG::MONSTER_ARMOR);
    engine::RefPtr<MonsterNode> keep(monster);
    monster->setImmortal(false);
    monster->gamePos = {3, 0};
    monster->hit(3);
    // The reset has to start from a dead monster that has left the scene, so the test stops here
    // if the hit did not get through.
    ASSERT_EQ(monster->getParent(), nullptr);

    monster->reset();
    EXPECT_TRUE(monster->getImmortal());
    EXPECT_TRUE(monster->getShieldSprite()->isVisible());
    EXPECT_EQ(monster->gamePos, GamePos(3, GAME::ROW_COUNT - 1));
    EXPECT_FLOAT_EQ(monster->getHealthPointNode()->getBar()->getPercent(), 100);
    EXPECT_EQ(monster->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeMonster));
}

TEST_F(ObjectNodesTest, MonsterShieldPulsesEverySecondOnceOnScreenAndOnlyOnceAfterEnteringAgain) {
    MonsterNode* monster = placed<MonsterNode>(scene, GAME_PLAY_CONFIG::MONSTER_ARMOR);
    engine::RefPtr<MonsterNode> keep(monster);
    // Time counts from entering the scene: at 0.9 s the first pulse has not begun, at 1.5 s it is
    // swollen, at 2.0 s it is back at rest and at 2.5 s the next one is swollen.
    run(0.9f);
    EXPECT_FLOAT_EQ(monster->getShieldSprite()->getScale(), 1);
    run(0.6f);
    EXPECT_GT(monster->getShieldSprite()->getScale(), 1.1f);
    run(0.5f);
    EXPECT_NEAR(monster->getShieldSprite()->getScale(), 1, 0.05);
    run(0.5f);
    EXPECT_GT(monster->getShieldSprite()->getScale(), 1.1f);

    // Taken off and put back without cleanup: still one loop, not two running side by side.
    monster->removeFromParent(false);
    scene->addChild(monster);
    // removeFromParent(false) leaves the node's actions in place, so entering the scene again must
    // not add a second loop beside the one it still has.
    EXPECT_EQ(monster->getNumberOfRunningActionsByTag(MonsterNode::kShieldLoopActionTag), 1u);
}

}  // namespace
