/*
 * Exercises the two bomb barriers, whose bombs count down by words and end the game when they run
 * out. Each update() call is one word: it may defuse a bomb, moves other countdowns on and sets
 * off those that reach their limit, which raises one game result and one boom on the play scene.
 * Plain bombs are defused by neighbouring letters, letter bombs by a hit when they are part of the
 * word. A bomb that is gone waits out its reuse delay and is then offered by addNodes() with a
 * full countdown.
 */
#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "game/barriers/BaseBombBarrier.h"
#include "game/barriers/BombNode.h"
#include "game/barriers/CoverNode.h"
#include "game/barriers/LetterBombNode.h"
#include "tests/game/barriers/base/BarrierTestSupport.h"

namespace {

using barrier_testing::BarrierTest;

// A bare CoverNode, enough to see what an explosion does to whatever lies over a bomb.
class IceCover : public CoverNode {
  public:
    IceCover() = default;
};

class BombBarriersTest : public BarrierTest {
  protected:
    void SetUp() override {
        BarrierTest::SetUp();
        // The boom count is read from this fake scene, so the manager must point at it before a
        // bomb goes off.
        GamePlayManager::getInstance()->gameScene = &playScene;
    }
    void TearDown() override {
        // The scene is a member of this fixture and goes with it, so the pointer is cleared to
        // keep the manager from holding a dead scene after the test.
        GamePlayManager::getInstance()->gameScene = nullptr;
        BarrierTest::TearDown();
    }

    // Gives null when the type's barrier is not a BaseBombBarrier, which the first test checks
    // before using it.
    BaseBombBarrier* bombs(BarrierType type, int difficulty) {
        return dynamic_cast<BaseBombBarrier*>(configured(type, difficulty));
    }

    // Words far from every bomb.
    static void words(BaseBarrier* barrier, int n) {
        // An empty word touches no bomb but still counts as a word, so n calls move the countdowns
        // on by n.
        for (int i = 0; i < n; ++i)
            barrier->update({});
    }

    // Counts the booms since the sounds were last read, because playedSounds() clears its record.
    // A second call straight after the first gives 0.
    int boomSounds() {
        int booms = 0;
        for (const std::string& file : playedSounds())
            booms += file.find("barrier_bomb_boom") != std::string::npos ? 1 : 0;
        return booms;
    }

    // Reads the ring as numbers in dot order: 1 for a lit dot, 0 for one that has gone out.
    static std::vector<int> dotTags(LetterBombNode* bomb) {
        std::vector<int> tags;
        for (engine::DrawNode* dot : bomb->getTimeNode()->getDots())
            tags.push_back(dot->getTag());
        return tags;
    }

    play_testing::FakePlayScene playScene;
};

// Two fifths are rounded down: 23 * 2 / 5 gives 9, 11 * 2 / 5 gives 4 and 2 * 2 / 5 gives 0. The
// row with 23 also guards the order of the arithmetic, as 23 / 5 * 2 in whole numbers would give
// 8.
TEST_F(BombBarriersTest, ABombBarrierMakesBombsForTwoFifthsOfItsDifficultyWithTenWordsEach) {
    const struct {
        BarrierType type;
        int difficulty;
        size_t count;
    } cases[] = {{BarrierType::Bomb, 23, 9},
                 {BarrierType::Bomb, 11, 4},
                 {BarrierType::LetterBomb, 23, 9},
                 {BarrierType::Bomb, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(barrierTypeDebugName(c.type) + " " + std::to_string(c.difficulty));
        freeAllCells();
        BaseBombBarrier* barrier = bombs(c.type, c.difficulty);
        ASSERT_NE(barrier, nullptr);
        EXPECT_EQ(barrier->bombTime, 10);
        EXPECT_EQ(barrier->armor, 1);
        ASSERT_EQ(barrier->nodes.size(), c.count);
        for (GameNode* node : barrier->nodes) {
            EXPECT_EQ(node->reuseDelay, 2);
            EXPECT_TRUE(node->reusable);
            // Nodes are held as GameNode, so the cast tells the kinds apart: a plain bomb shows
            // its words left as text, a letter bomb as a ring of ten lit dots.
            if (auto* bomb = dynamic_cast<BombNode*>(node)) {
                EXPECT_EQ(bomb->maxTime, 10);
                EXPECT_EQ(bomb->getTimeLabel()->getString(), "10");
            } else {
                auto* letterBomb = dynamic_cast<LetterBombNode*>(node);
                ASSERT_NE(letterBomb, nullptr);
                EXPECT_FALSE(letterBomb->getLetter().empty());
                EXPECT_EQ(dotTags(letterBomb), std::vector<int>(10, 1));
            }
        }
    }
}

// The two bombs sit in opposite corners, so the letter at (5, 8) borders one of them alone. Nine
// empty words leave both with one word to go. The tenth defuses one without counting against it,
// so its time stays 9, while the other reaches 10 and explodes.
TEST_F(BombBarriersTest, ABombExplodesAtItsTenthWordUnlessALetterOfThatWordDefusesIt) {
    BaseBombBarrier* barrier = bombs(BarrierType::Bomb, 5);
    ASSERT_EQ(barrier->nodes.size(), 2u);
    auto* ticking = static_cast<BombNode*>(barrier->nodes[0]);
    auto* defused = static_cast<BombNode*>(barrier->nodes[1]);
    place(ticking, {0, 0});
    place(defused, {5, 9});
    // The fuse burns while the bomb is on a running board.
    EXPECT_EQ(ticking->getFuse()->getNumberOfRunningActions(), 1u);
    words(barrier, 9);
    EXPECT_EQ(ticking->getTimeLabel()->getString(), "1");
    EXPECT_TRUE(barrier->getGameResult().empty());
    EXPECT_EQ(boomSounds(), 0);

    barrier->update({letterAt("a", {5, 8})});
    EXPECT_TRUE(defused->destroyed());
    EXPECT_EQ(defused->time, 9);
    EXPECT_TRUE(ticking->destroyed());
    EXPECT_EQ(barrier->getGameResult(), std::vector<GameResult>{GameResult::barrierBombGameOver});
    // The alert waits for the boom animation; once the result is taken back the delay is 0 again.
    EXPECT_FLOAT_EQ(barrier->gameResultAlertDelay(2), TIME::BOOM_ANIMATION_DURATION);
    EXPECT_EQ(playScene.booms, 1);
    EXPECT_EQ(boomSounds(), 1);

    // A continue takes the result back; the exploded bomb revives by the reuse rule with a full countdown.
    barrier->continueGame();
    EXPECT_TRUE(barrier->getGameResult().empty());
    EXPECT_FLOAT_EQ(barrier->gameResultAlertDelay(2), 0);
    clearDestroyed(barrier);
    // The reuse delay is 2 words, and the word that destroyed the bombs is not one of them. Two
    // more bring both back, the defused one as well as the exploded one, and addNodes() lists them
    // as waiting for the board.
    words(barrier, 2);
    EXPECT_FALSE(ticking->destroyed());
    EXPECT_EQ(ticking->time, 0);
    EXPECT_EQ(ticking->getTimeLabel()->getString(), "10");
    EXPECT_EQ(barrier->addNodes(), (std::vector<GameNode*>{ticking, defused}));
    EXPECT_TRUE(barrier->getGameResult().empty());
    EXPECT_EQ(playScene.booms, 1);
}

// Both countdowns start together, so ten empty words end them inside the same update(). Shake,
// sound and result must come once for that word and not once per bomb.
TEST_F(BombBarriersTest, BombsGoingOffTogetherGiveOneShakeOneSoundAndOneResult) {
    BaseBombBarrier* barrier = bombs(BarrierType::Bomb, 5);
    ASSERT_EQ(barrier->nodes.size(), 2u);
    placeAll(barrier);
    words(barrier, 10);
    EXPECT_TRUE(barrier->nodes[0]->destroyed());
    EXPECT_TRUE(barrier->nodes[1]->destroyed());
    EXPECT_EQ(barrier->getGameResult(), std::vector<GameResult>{GameResult::barrierBombGameOver});
    EXPECT_EQ(playScene.booms, 1);
    EXPECT_EQ(boomSounds(), 1);

    // A restart makes every bomb whole with a full countdown and forgets the explosion.
    barrier->reset();
    EXPECT_TRUE(barrier->getGameResult().empty());
    for (GameNode* node : barrier->nodes) {
        EXPECT_FALSE(node->destroyed());
        EXPECT_EQ(static_cast<BombNode*>(node)->time, 0);
    }
}

// Difficulty 3 gives 3 * 2 / 5 = 1 bomb. The word with the neighbouring letter counts as its
// first, so nine more reach the tenth.
TEST_F(BombBarriersTest, ABombUnderACoverKeepsCountingAndItsExplosionDestroysTheCover) {
    BaseBombBarrier* barrier = bombs(BarrierType::Bomb, 3);
    ASSERT_EQ(barrier->nodes.size(), 1u);
    auto* bomb = static_cast<BombNode*>(barrier->nodes[0]);
    place(bomb, {2, 2});
    auto* cover = engine::createInitialized<IceCover>();
    // The explosion takes the cover off its parent, so the test holds a reference of its own to be
    // able to look at the cover afterwards.
    engine::RefPtr<IceCover> keep(cover);
    bomb->addChild(cover, CoverNode::kCoverZOrder);
    // The lock goes with the cover; the explosion has to put it back to 0 as well as remove the
    // cover.
    bomb->lockState = 1;

    // Letters beside a covered bomb do not defuse it.
    barrier->update({letterAt("a", {2, 3})});
    EXPECT_FALSE(bomb->destroyed());
    words(barrier, 9);
    EXPECT_TRUE(bomb->destroyed());
    EXPECT_EQ(bomb->lockState, 0);
    EXPECT_TRUE(cover->destroyed());
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_EQ(barrier->getGameResult(), std::vector<GameResult>{GameResult::barrierBombGameOver});
}

// The two counts part ways here. Three empty words bring both to 3, the word that uses one bomb
// moves the other alone to 4, and the two words of reuse delay take that to 6. Four more make ten.
TEST_F(BombBarriersTest, ALetterBombInTheWordDoesNotCountItAndComesBackWithANewLetterAndAFullRing) {
    BaseBombBarrier* barrier = bombs(BarrierType::LetterBomb, 5);
    ASSERT_EQ(barrier->nodes.size(), 2u);
    auto* used = static_cast<LetterBombNode*>(barrier->nodes[0]);
    auto* waiting = static_cast<LetterBombNode*>(barrier->nodes[1]);
    placeAll(barrier);
    words(barrier, 3);
    // Three words put out the last three dots, so the ring empties from its end while its value
    // falls from 10 to 7.
    EXPECT_EQ(dotTags(waiting), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(waiting->getTimeNode()->getCurrentValue(), 7);

    // Neighbouring letters do nothing to a letter bomb; using it in the word does.
    used->setLetter("q");
    // Marks the bomb as part of the word, and update() then leaves its count at 3. The test
    // delivers the hit itself afterwards.
    used->setSelected(true);
    barrier->update({used, letterAt("a", {waiting->gamePos.x, waiting->gamePos.y + 1})});
    EXPECT_EQ(used->time, 3);
    EXPECT_EQ(waiting->time, 4);
    EXPECT_FALSE(waiting->destroyed());
    used->hit(1);
    EXPECT_TRUE(used->destroyed());
    clearDestroyed(barrier);

    // One word is short of the delay of 2, so the bomb is still gone; the next one brings it back.
    words(barrier, 1);
    EXPECT_TRUE(used->destroyed());
    words(barrier, 1);
    EXPECT_FALSE(used->destroyed());
    EXPECT_EQ(used->time, 0);
    EXPECT_FALSE(used->getLetter().empty());
    EXPECT_EQ(dotTags(used), std::vector<int>(10, 1));
    EXPECT_EQ(barrier->addNodes(), std::vector<GameNode*>{used});

    // The other went on counting and goes off at its tenth word.
    EXPECT_EQ(waiting->time, 6);
    words(barrier, 4);
    EXPECT_TRUE(waiting->destroyed());
    EXPECT_EQ(barrier->getGameResult(), std::vector<GameResult>{GameResult::barrierBombGameOver});
    EXPECT_EQ(playScene.booms, 1);
}

// 8 * 2 / 5 gives three bombs: one active, one locked and one never placed. Hints may build on the
// active bomb's "p" alone, as "r" is on the board but locked and "s" is still queued.
TEST_F(BombBarriersTest, LetterBombHintsUseTheActiveBombsLettersAndPointAtThem) {
    BaseBombBarrier* barrier = bombs(BarrierType::LetterBomb, 8);
    ASSERT_EQ(barrier->nodes.size(), 3u);
    auto* first = static_cast<LetterBombNode*>(barrier->nodes[0]);
    auto* locked = static_cast<LetterBombNode*>(barrier->nodes[1]);
    auto* queued = static_cast<LetterBombNode*>(barrier->nodes[2]);
    bool atOnce = false;
    // No bomb has been placed yet, so there is no bomb letter to build words on.
    EXPECT_TRUE(hintsOf(barrier, {letterAt("a", {0, 0})}, &atOnce).empty());
    EXPECT_TRUE(atOnce);

    place(first, {3, 4});
    first->setLetter("p");
    place(locked, {1, 1});
    locked->setLetter("r");
    locked->lockState = 1;
    queued->setLetter("s");
    const std::vector<LetterNode*> board = {first,
                                            locked,
                                            letterAt("a", {0, 0}),
                                            letterAt("t", {5, 5}),
                                            letterAt("o", {2, 7}),
                                            letterAt("e", {4, 2})};
    const std::vector<std::string> hinted = hintsOf(barrier, board);
    EXPECT_FALSE(hinted.empty());
    EXPECT_TRUE(allContainOneOf(hinted, {"p"}));
    // A letter bomb has to be used in the word itself, so the cell to point at is its own, unlike
    // a wall, where the neighbours are pointed at.
    EXPECT_EQ(barrier->getHintGamePositions("any"), (std::vector<GamePos>{{3, 4}}));
}

// Four words out of ten must show in the copy's ring as six lit dots as well as in its time field.
// The copy starts without a parent, so it is not on the board yet.
TEST_F(BombBarriersTest, ALetterBombCloneCarriesTheLetterAndTheCountdown) {
    BaseBombBarrier* barrier = bombs(BarrierType::LetterBomb, 3);
    ASSERT_EQ(barrier->nodes.size(), 1u);
    auto* bomb = static_cast<LetterBombNode*>(barrier->nodes[0]);
    placeAll(barrier);
    bomb->setLetter("k");
    words(barrier, 4);

    LetterBombNode* copy = bomb->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, bomb);
    EXPECT_EQ(copy->getLetter(), "k");
    EXPECT_EQ(copy->maxTime, 10);
    EXPECT_EQ(copy->time, 4);
    EXPECT_EQ(dotTags(copy), dotTags(bomb));
    EXPECT_EQ(copy->getTimeNode()->getCurrentValue(), 6);
    EXPECT_EQ(copy->getParent(), nullptr);
}

TEST_F(BombBarriersTest, ARingBuiltAgainKeepsOnlyItsNewDotsAndRedrawsOnlyChangedOnes) {
    LetterBombTimeNode* ring = LetterBombTimeNode::create();
    ring->setMaxValue(10);
    // Setting the maximum again rebuilds the ring; if the first ten dots stayed, there would be 14
    // children instead of 4.
    ring->setMaxValue(4);
    EXPECT_EQ(ring->getChildren().size(), 4u);
    ASSERT_EQ(ring->getDots().size(), 4u);
    // If a redraw added to a dot's old geometry instead of replacing it, the vertex count would
    // grow past this one. The values 1, 0 and 4 below put dots out and light them again to force
    // redraws.
    const size_t vertices = ring->getDots()[0]->geometry().vertexCount();
    ring->setCurrentValue(1);
    ring->setCurrentValue(0);
    ring->setCurrentValue(4);
    for (engine::DrawNode* dot : ring->getDots()) {
        EXPECT_EQ(dot->getTag(), LetterBombTimeNode::kLitTag);
        EXPECT_EQ(dot->geometry().vertexCount(), vertices);
    }
}

}  // namespace
