/*
 * Exercises a single letter tile and then the pool that lends tiles out. The tile tests put a tile
 * on the running scene, trigger one behaviour and advance time in short frames, so scale, rotation
 * and letter can be read in the middle of an animation. Sounds are read through playedSounds(),
 * which hands over what has played since the previous read, so each call also empties the record.
 * The pool tests follow ownership instead: which container a tile belongs to and which references
 * remain when that container goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/app/NodeFactory.h"
#include "game/play/LetterNodeContainer.h"
#include "game/words/LettersManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

class LetterNodeTest : public play_testing::PlayTest {
  protected:
    // The position is away from the origin, so a test comparing another node's position with the
    // tile's cannot pass on default values. The scene holds the tile while frames run.
    LetterNode* placedLetter(const std::string& letter) {
        LetterNode* node = LetterNode::create();
        node->setLetter(letter);
        node->setPosition(10, 20);
        scene->addChild(node);
        return node;
    }
};

const engine::Color3B kBlack{0, 0, 0};
const engine::Color3B kRed{255, 0, 0};

TEST_F(LetterNodeTest, TileIsBuiltOnTheLetterBackgroundWithItsLabel) {
    LetterNode* node = LetterNode::create();
    ASSERT_NE(node->getBackgroundSprite(), nullptr);
    EXPECT_EQ(node->getBackgroundSprite()->getTexture(),
              NodeFactory::getInstance()->textureForName(TextureName::nodeLetter));
    EXPECT_EQ(node->getBackgroundSprite()->getPosition(), engine::Vec2(17, 17));
    EXPECT_EQ(node->getLetter(), "");
    ASSERT_NE(node->getLetterLabel(), nullptr);
    EXPECT_EQ(node->getLetterLabel()->getParent(), node);
    // The label sits at x = 0.45 * 34 = 15.3, a little left of the background's centre at 17.
    EXPECT_EQ(node->getLetterLabel()->getPosition(), engine::Vec2(0.45f * 34, 17));
    EXPECT_EQ(node->getLetterLabel()->getColor(), kBlack);
    // The disappear sprite exists from creation but has no parent until the animation needs it.
    EXPECT_EQ(node->getDisappearSprite()->getParent(), nullptr);
    // The tile shows the capital of its letter; one letter stays one, "ß" included.
    for (const auto& [letter, shown] : std::vector<std::pair<std::string, std::string>>{
             {"ж", "Ж"}, {"ё", "Ё"}, {"ß", "ẞ"}, {"ç", "Ç"}, {"q", "Q"}, {"É", "É"}}) {
        node->setLetter(letter);
        EXPECT_EQ(node->getLetter(), letter);
        EXPECT_EQ(node->getLetterLabel()->getString(), shown);
    }
}

TEST_F(LetterNodeTest, SelectingPlaysTheTouchSoundAndPulsesDeselectingIsSilent) {
    LetterNode* node = placedLetter("a");
    node->setSelected(true);
    EXPECT_TRUE(node->getSelected());
    EXPECT_EQ(node->getLetterLabel()->getColor(), kRed);
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"game_letter_touch.ogg"});
    // The pulse peaks at 1.3 after 0.1 s. The next 0.11 s brings the total to 0.21 s, one frame
    // past the return to scale 1, so rounding of frame times cannot leave the tile slightly
    // enlarged.
    run(0.1f);
    EXPECT_NEAR(node->getScale(), 1.3f, 0.01f);
    run(0.11f);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    node->setSelected(false);
    EXPECT_EQ(node->getLetterLabel()->getColor(), kBlack);
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(LetterNodeTest, AHitAlwaysDeselectsEvenWhenTheLockVoidsIt) {
    // Locks 1 and 2 both absorb the hit, and only the tile with lock 0 ends up destroyed. The
    // selection has to go in all three cases, or a covered tile would stay red.
    for (int lock : {0, 1, 2}) {
        LetterNode* node = placedLetter("b");
        node->setSelected(true);
        node->lockState = lock;
        node->hit(1);
        EXPECT_FALSE(node->getSelected()) << "lock " << lock;
        EXPECT_EQ(node->getLetterLabel()->getColor(), kBlack);
        EXPECT_EQ(node->destroyed(), lock == 0) << "lock " << lock;
    }
}

TEST_F(LetterNodeTest, ResetClearsTheLetterButTheLabelKeepsItsText) {
    LetterNode* node = placedLetter("c");
    node->setSelected(true);
    node->setScale(1.7f);
    node->hit(1);
    // Discards the touch sound of the selection above, so the last check hears only what reset()
    // plays.
    playedSounds();
    node->reset();
    EXPECT_EQ(node->getLetter(), "");
    // After a reset the label no longer tells whether the tile has a letter; getLetter() does.
    EXPECT_EQ(node->getLetterLabel()->getString(), "C");
    EXPECT_FALSE(node->getSelected());
    EXPECT_FALSE(node->destroyed());
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_TRUE(playedSounds().empty());
}

TEST_F(LetterNodeTest, ALockedTileWobblesItsLetterWithTheCoveredSound) {
    LetterNode* node = placedLetter("d");
    node->lockState = 1;
    node->showSelectCoveredAnimation();
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"game_letter_touch_covered.ogg"});
    // The swing goes to -30 degrees at 0.1 s, to 15 at 0.2 s and is back at 0 by 0.51 s. It turns
    // the label, while the tile's own rotation stays 0.
    run(0.1f);
    EXPECT_NEAR(node->getLetterLabel()->getRotation(), -30, 0.5f);
    run(0.1f);
    EXPECT_NEAR(node->getLetterLabel()->getRotation(), 15, 0.5f);
    run(0.31f);
    EXPECT_FLOAT_EQ(node->getLetterLabel()->getRotation(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    // The idle pulse does not run on a locked tile.
    node->showIdleAnimation();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(LetterNodeTest, TheDisappearCopyPlaysBesideTheTileAndGoes) {
    // A tile outside any parent has nowhere to put the copy, so the call adds nothing.
    LetterNode* unplaced = LetterNode::create();
    unplaced->animateDisappearing();
    EXPECT_EQ(unplaced->getDisappearSprite()->getParent(), nullptr);

    // The reference keeps the tile alive after it leaves the scene below, so its copy can still be
    // examined.
    engine::RefPtr<LetterNode> node(placedLetter("e"));
    node->animateDisappearing();
    engine::Node* copy = node->getDisappearSprite();
    EXPECT_EQ(copy->getParent(), scene);
    EXPECT_EQ(copy->getPosition(), node->getPosition());
    // The copy is a child of the scene, not of the tile, so it must play on and remove itself
    // although the tile has gone.
    node->removeFromParent();
    run(0.06f);
    EXPECT_NEAR(copy->getScale(), 1.18f, 0.03f);
    run(0.15f);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getOpacity(), 0);
}

TEST_F(LetterNodeTest, RefreshFlipsToTheGivenLetterAtTheHalfTurn) {
    LetterNode* node = placedLetter("f");
    // The letter changes between 0.05 s and 0.11 s, and the turn is over by 0.22 s. The rotation
    // is compared modulo 360 because a full turn may end at 360 instead of 0.
    node->refresh("g");
    run(0.05f);
    EXPECT_EQ(node->getLetter(), "f");
    run(0.06f);
    EXPECT_EQ(node->getLetter(), "g");
    EXPECT_EQ(node->getLetterLabel()->getString(), "G");
    run(0.11f);
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 0, 0.01f);

    const std::vector<std::string> supply{"q", "r", "s", "t", "u"};
    LettersManager::getInstance()->setLetters(supply);
    // An empty argument makes refresh() draw from the supply. None of the five supplied letters is
    // "g", so the drawn one cannot be mistaken for the old one.
    node->refresh("");
    // The supply counts the letter on the board at once.
    ASSERT_EQ(LettersManager::getInstance()->getBoardLetters().size(), 1u);
    const std::string drawn = LettersManager::getInstance()->getBoardLetters()[0];
    EXPECT_NE(std::find(supply.begin(), supply.end(), drawn), supply.end());
    run(0.11f);
    EXPECT_EQ(node->getLetter(), drawn);
    // The manager is shared by all tests, so both the supply and the counted letters are cleared.
    LettersManager::getInstance()->setLetters({});
    LettersManager::getInstance()->reset();
}

TEST_F(LetterNodeTest, PoolHandsBackTheLastStoredTileAndNeverHoldsOneTwice) {
    engine::RefPtr<LetterNodeContainer> pool(LetterNodeContainer::create());
    EXPECT_FALSE(pool->isVisible());
    LetterNode* a = pool->get();
    LetterNode* b = pool->get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->owner, pool.get());
    EXPECT_EQ(pool->getAllNodes().size(), 2u);

    a->setLetter("x");
    pool->store(a);
    pool->store(b);
    // Storing b again must change nothing. If it were listed twice, two later get() calls would
    // hand the same tile to two users.
    pool->store(b);
    EXPECT_EQ(pool->getFreeNodes().size(), 2u);
    EXPECT_EQ(pool->get(), b);
    EXPECT_EQ(pool->get(), a);
    // The pool does not clear a stored tile: the old letter is still there, and whoever takes the
    // tile must set a new one.
    EXPECT_EQ(a->getLetter(), "x");

    // A tile of a task or barrier is not the pool's to keep.
    LetterNode* foreign = LetterNode::create();
    pool->store(foreign);
    EXPECT_TRUE(pool->getFreeNodes().empty());
    // With the free list empty, get() makes a third tile, which is why the total below is 3 and
    // the foreign tile is not among them.
    EXPECT_EQ(pool->get()->owner, pool.get());
    EXPECT_EQ(pool->getAllNodes().size(), 3u);
}

TEST_F(LetterNodeTest, APoolGoingAwayTakesItsTilesOffTheBoard) {
    LetterNodeContainer* pool = LetterNodeContainer::create();
    pool->retain();
    LetterNode* tile = pool->get();
    // This reference lets the tile be inspected after the pool has gone. The final count of 1 is
    // this one alone, which shows that pool and scene have both let go.
    tile->retain();
    scene->addChild(tile);
    pool->release();
    // release() only gives up the test's own hold; the pool is destroyed when the autorelease pool
    // drops the reference from create().
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(tile->getParent(), nullptr);
    EXPECT_EQ(tile->referenceCount(), 1u);
    tile->release();
}

}  // namespace
