/*
 * Tests barriers whose covers spread, for ice and viral growth, with and without source nodes. A
 * barrier is configured from a type and a difficulty, its queued nodes are laid on a board filled
 * with letters, and then words are played by calling update with their tiles. After a word the
 * uncovered objects are unlocked and gameNodesFallingFinished is called, which is where a pending
 * spread takes place. The spread flag carries the decision from the word to the end of the fall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/barriers/BarrierClasses.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/barriers/CoverSpreadBarrier.h"
#include "game/barriers/IceNode.h"
#include "game/barriers/ViralNode.h"
#include "tests/game/barriers/covers/CoverTestSupport.h"

namespace {

using cover_testing::CoverTest;

class CoverSpreadBarrierTest : public CoverTest {
  protected:
    void SetUp() override {
        CoverTest::SetUp();
        connectBarrierClasses();
    }

    // The fixture's reference owns the barrier, so the returned pointer holds until the next call
    // replaces it. The result is null if the type creates some other class.
    CoverSpreadBarrier* configured(BarrierType type, int difficulty,
                                   const std::vector<GamePos>& taskCells = {}) {
        barrier = engine::RefPtr<BaseBarrier>(barrierTypeCreateBarrier(type));
        barrier->config(difficulty, taskCells);
        return dynamic_cast<CoverSpreadBarrier*>(barrier.get());
    }

    // Fills the board as the level scene does: the sources and a letter under each cover at their cells,
    // letters everywhere else.
    void fillBoard(CoverSpreadBarrier* spreading) {
        for (GameNode* node : spreading->addNodes()) {
            // A cover needs an object beneath it, so a letter is made at its cell first. A source
            // is a board object itself and takes the cell alone.
            if (auto* cover = dynamic_cast<CoverNode*>(node))
                lay(cover, letterAt(node->gamePos));
            else
                place(node, node->gamePos);
        }
        // Runs after the barrier's nodes are placed, so that just the cells still empty among the
        // 60 get a letter.
        for (int cell = 0; cell < 60; ++cell) {
            if (at(gamePosAbsToPoint(cell)) == nullptr)
                letterAt(gamePosAbsToPoint(cell));
        }
        spreading->setupFinished();
    }

    // A free letter next to no cover.
    LetterNode* letterAwayFromCovers() {
        for (LetterNode* letter : levelScene->letters) {
            const std::vector<GamePos> near = getNeighbors(letter->gamePos);
            const bool beside = std::any_of(near.begin(), near.end(), [this](GamePos cell) {
                // Tests the lock rather than the cover, so a letter beside a source is turned down
                // as well, the source's lock state being 1.
                return at(cell) != nullptr && at(cell)->lockState != 0;
            });
            if (letter->lockState == 0 && !beside)
                return letter;
        }
        return nullptr;
    }

    // A free letter next to a cover.
    LetterNode* letterBesideACover() {
        for (LetterNode* letter : levelScene->letters) {
            const std::vector<GamePos> near = getNeighbors(letter->gamePos);
            // Here a real cover is required. A letter that merely touches a source would give a
            // word that hits no cover.
            const bool beside = std::any_of(near.begin(), near.end(), [this](GamePos cell) {
                return at(cell) != nullptr && hasCover(at(cell));
            });
            if (letter->lockState == 0 && beside)
                return letter;
        }
        return nullptr;
    }

    // The end of a word as the play manager does it.
    static void freeUncovered() {
        // update leaves the objects in this list without unlocking them, so this belongs between
        // update and the end of the fall. Emptying the list keeps them out of the next word.
        for (GameNode* node : GamePlayManager::getInstance()->uncoveredNodes)
            node->lockState = 0;
        GamePlayManager::getInstance()->uncoveredNodes.clear();
    }

    engine::RefPtr<BaseBarrier> barrier;
};

TEST_F(CoverSpreadBarrierTest, SourceKindsPlaceSourcesThatNeverTouchOrTakeTaskCells) {
    const std::vector<GamePos> taskCells{{2, 2}, {3, 7}};
    const struct {
        BarrierType type;
        int difficulty;
        size_t sources;
        CoverSourceType sourceType;
    } cases[] = {
        {BarrierType::IceSource, 24, 3, CoverSourceType::ice},
        {BarrierType::IceSource, 10, 1, CoverSourceType::ice},
        {BarrierType::IceSource, 11, 2, CoverSourceType::ice},
        {BarrierType::ViralSource, 24, 3, CoverSourceType::viral},
        {BarrierType::Ice, 30, 0, CoverSourceType::ice},
        {BarrierType::Viral, 30, 0, CoverSourceType::viral},
        {BarrierType::ViralSource, 0, 0, CoverSourceType::viral},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(barrierTypeDebugName(c.type) + " " + std::to_string(c.difficulty));
        // The tasks have taken their cells already.
        auto& free = GamePlayManager::getInstance()->freePositions;
        // Rebuilt for each case, since configuring takes cells out of the list. The 60 cells less
        // the two task cells leave 58.
        free.clear();
        for (int cell = 0; cell < 60; ++cell) {
            if (std::count(taskCells.begin(), taskCells.end(), gamePosAbsToPoint(cell)) == 0)
                free.push_back(cell);
        }
        CoverSpreadBarrier* made = configured(c.type, c.difficulty, taskCells);
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(made->sources.size(), c.sources);
        EXPECT_EQ(made->nodes.size(), static_cast<size_t>(c.difficulty))
            << "one cover per point of difficulty";
        const auto onTaskCells = std::count_if(made->nodes.begin(), made->nodes.end(), [&](GameNode* cover) {
            return std::count(taskCells.begin(), taskCells.end(), cover->gamePos) > 0;
        });
        const bool lettersOnly = c.type == BarrierType::Viral || c.type == BarrierType::ViralSource;
        // Ice is expected on both task cells, because it can lie on whatever stands there. Viral
        // covers take plain letters only and must keep off them.
        EXPECT_EQ(onTaskCells, lettersOnly || c.difficulty == 0 ? 0 : 2);
        // Covers on task cells cost no free cell, as those were already missing from the list, so
        // they are added back. For IceSource at 24 this is 58 - 3 - 24 + 2 = 33, for ViralSource
        // at 24 it is 58 - 3 - 24 + 0 = 31.
        EXPECT_EQ(free.size(), 58 - c.sources - made->nodes.size() + onTaskCells);
        for (CoverSourceNode* source : made->sources) {
            EXPECT_EQ(source->type, c.sourceType);
            EXPECT_EQ(source->lockState, 1);
            EXPECT_EQ(source->owner, made);
            EXPECT_EQ(std::count(taskCells.begin(), taskCells.end(), source->gamePos), 0);
            EXPECT_EQ(std::count(free.begin(), free.end(), gamePosPointToAbs(source->gamePos)), 0);
            // A source is compared with itself too, which does no harm because a cell is not its
            // own neighbour.
            for (CoverSourceNode* other : made->sources) {
                EXPECT_FALSE(isNeighbors(source->gamePos, other->gamePos));
                EXPECT_FALSE(isDiagonalNeighbors(source->gamePos, other->gamePos));
            }
        }
    }

    // Fewer than 18 free cells: no source.
    auto& free = GamePlayManager::getInstance()->freePositions;
    // The last case placed nothing and left 58 cells, so this cuts the list down to one below the
    // limit.
    free.resize(17);
    EXPECT_TRUE(configured(BarrierType::IceSource, 24)->sources.empty());
}

TEST_F(CoverSpreadBarrierTest, OnlyAWordThatDestroysNoCoverWarnsAndSpreadsAfterTheFall) {
    CoverSpreadBarrier* ice = configured(BarrierType::IceSource, 10);
    ASSERT_EQ(ice->sources.size(), 1u);
    fillBoard(ice);
    CoverSourceNode* source = ice->sources.front();
    ASSERT_EQ(source->getParent(), board);
    const size_t covers = ice->getActiveNodes().size();
    ASSERT_EQ(covers, 10u);
    // Drops the sounds heard so far, so that the counts below start from zero.
    playedSounds();

    // A word that destroys a cover: no warning and no spread.
    LetterNode* beside = letterBesideACover();
    ASSERT_NE(beside, nullptr);
    ice->update({beside});
    EXPECT_FALSE(ice->spreadFlag);
    EXPECT_EQ(playedCount("task_ice_hit"), 1u);
    // Gives a warning animation time to turn the picture. Without this step the rotation would be
    // 0 whether or not a warning had started.
    run(0.1f);
    EXPECT_EQ(source->getBackgroundSprite()->getRotation(), 0);
    freeUncovered();
    ice->gameNodesFallingFinished();
    EXPECT_EQ(ice->getActiveNodes().size(), covers - 1);
    EXPECT_EQ(playedCount("task_ice_spread"), 0u);

    // A word far from every cover: the source warns at once and one cover spreads after the fall.
    LetterNode* away = letterAwayFromCovers();
    // The word must not touch a cover, or the flag would stay down and there would be no spread to
    // test.
    ASSERT_NE(away, nullptr);
    ice->update({away});
    EXPECT_TRUE(ice->spreadFlag);
    run(0.1f);
    EXPECT_NE(source->getBackgroundSprite()->getRotation(), 0);
    ice->gameNodesFallingFinished();
    EXPECT_FALSE(ice->spreadFlag);
    // The count is back at 10: the first word took one cover away and this spread laid one.
    EXPECT_EQ(ice->getActiveNodes().size(), covers);
    EXPECT_EQ(ice->addedCovers.size(), 1u);
    EXPECT_EQ(ice->addedCovers.front()->armor, 1);
    EXPECT_EQ(playedCount("task_ice_spread"), 1u);
}

TEST_F(CoverSpreadBarrierTest, AViralCoverTakesItsLetterWithItAndIceFreesItsObject) {
    for (BarrierType type : {BarrierType::Viral, BarrierType::Ice}) {
        SCOPED_TRACE(barrierTypeDebugName(type));
        // Difficulty 1 gives a single cover. Its cell was picked by the barrier, so it is moved to
        // a known one before being laid.
        CoverSpreadBarrier* spreading = configured(type, 1);
        auto* cover = static_cast<CoverNode*>(spreading->nodes.front());
        cover->gamePos = {2, 2};
        LetterNode* letter = letterAt({2, 2});
        lay(cover, letter);
        playedSounds();
        // The tile at (2, 3) touches the covered cell, and one hit is enough to destroy the cover.
        spreading->update({letterAt({2, 3})});
        EXPECT_TRUE(cover->destroyed());
        EXPECT_EQ(letter->destroyed(), type == BarrierType::Viral);
        // Both kinds put the letter on the list, although the viral one has destroyed it.
        EXPECT_EQ(GamePlayManager::getInstance()->uncoveredNodes, std::vector<GameNode*>{letter});
        EXPECT_EQ(playedCount(type == BarrierType::Viral ? "task_viral_hit" : "task_ice_hit"), 1u);
        freeUncovered();
    }
}

TEST_F(CoverSpreadBarrierTest, ARestartDropsTheSpreadCoversAndKeepsTheSources) {
    CoverSpreadBarrier* viral = configured(BarrierType::ViralSource, 10);
    ASSERT_EQ(viral->sources.size(), 1u);
    const std::vector<GameNode*> configuredCovers = viral->nodes;
    // Asking for the nodes does not use them up: fillBoard asks again below and lays the same 11,
    // 10 covers and one source. Once they are on the board the answer is empty.
    const std::vector<GameNode*> queued = viral->addNodes();
    ASSERT_EQ(queued.size(), 11u);
    EXPECT_EQ(queued.back(), viral->sources.front()) << "the sources come after the covers";
    fillBoard(viral);
    EXPECT_TRUE(viral->addNodes().empty());
    EXPECT_FALSE(viral->sources.front()->destroyed()) << "setup leaves the sources alone";
    for (int i = 0; i < 2; ++i) {
        // Raising the flag by hand gives a spread without a word. It has to be raised each time,
        // as a finished fall lowers it.
        viral->spreadFlag = true;
        viral->gameNodesFallingFinished();
    }
    ASSERT_EQ(viral->nodes.size(), 12u);
    // Collected before the restart, because the covers are taken off their objects there and could
    // no longer lead to them.
    std::vector<GameNode*> objects;
    for (GameNode* cover : viral->nodes)
        objects.push_back(under(cover));

    viral->reset();
    // Compares the same nodes in the same order, so neither a leftover spread cover nor a newly
    // made replacement would pass.
    EXPECT_EQ(viral->nodes, configuredCovers);
    EXPECT_TRUE(viral->addedCovers.empty());
    for (GameNode* object : objects) {
        EXPECT_EQ(object->lockState, 0);
        EXPECT_FALSE(hasCover(object));
    }
    EXPECT_EQ(viral->sources.front()->getParent(), board);
    EXPECT_EQ(viral->sources.front()->lockState, 1);
}

}  // namespace
