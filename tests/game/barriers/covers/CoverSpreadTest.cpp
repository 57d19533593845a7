/*
 * Tests the spreading of covers by itself, without a barrier or task around it, and the source
 * nodes that covers can grow from. The fixture plays the owner: it keeps the list of covers and
 * hands it to the logic, which appends a cover when it finds a place and remembers it in its own
 * list of added covers. Live covers are tried first, then the sources. The added covers must
 * remain the last entries of the owner's list, because taking them back removes entries from its
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/DrawNode.h"
#include "game/barriers/CoverSourceNode.h"
#include "game/barriers/CoverSpreadLogic.h"
#include "game/barriers/IceNode.h"
#include "game/barriers/ViralNode.h"
#include "tests/game/barriers/covers/CoverTestSupport.h"

namespace {

using cover_testing::BlockNode;
using cover_testing::CoverTest;

class CoverSpreadTest : public CoverTest {
  protected:
    // The spread covers share one reference, which their owner gives back.
    void TearDown() override {
        logic.removeExtraNodes(covers);
        CoverTest::TearDown();
    }

  public:
    // Public because the functions in the case table below reach the fixture through a
    // CoverSpreadTest reference. A derived test class may not use protected members that way.
    CoverSourceNode* sourceAt(GamePos cell, CoverSourceType type = CoverSourceType::ice) {
        CoverSourceNode* source = CoverSourceNode::create();
        source->setType(type);
        // A new source starts with lock state 0. Locking it, as the barrier does with its own,
        // keeps covers from being laid on it.
        source->lockState = 1;
        return place(source, cell);
    }

    // A live cover of the owner's list over a letter tile at the cell.
    IceNode* coveredLetterAt(GamePos cell) {
        IceNode* cover = IceNode::create();
        lay(cover, letterAt(cell));
        covers.push_back(cover);
        return cover;
    }

    // One spread of a new cover of the kind; the laid cover, or null when none was laid.
    template <typename Cover>
    Cover* spread(const std::vector<GameNode*>& sources = {}) {
        Cover* cover = Cover::create();
        // The longer list is the sign that a place was found, so the size is taken before the
        // call.
        const size_t before = covers.size();
        logic.addCoverNodeIfPossible(cover, covers, sources);
        return covers.size() > before ? cover : nullptr;
    }

    CoverSpreadLogic logic;
    // The owner's list, holding the covers laid by the test first and the spread ones after them.
    std::vector<GameNode*> covers;
};

TEST_F(CoverSpreadTest, EachSpreadLaysOneCoverOnAFreeNeighbourOfACoveredCell) {
    // With letters everywhere a free neighbour is at hand for each of the six spreads, so none may
    // fail.
    fillWithLetters();
    coveredLetterAt({2, 5});
    std::vector<GamePos> covered{{2, 5}};
    for (int i = 0; i < 6; ++i) {
        IceNode* cover = spread<IceNode>();
        ASSERT_NE(cover, nullptr);
        GameNode* object = under(cover);
        ASSERT_NE(object, nullptr);
        // The lock state 2 is the ice cover's own lock kind, passed on to the object it is laid
        // on.
        EXPECT_EQ(object->lockState, 2);
        EXPECT_EQ(cover->gamePos, object->gamePos);
        EXPECT_EQ(cover->getLocalZOrder(), CoverNode::kCoverZOrder);
        // The position is relative to the parent, so the cover gets its place on the board from
        // what it is attached to.
        EXPECT_EQ(cover->getPosition(), engine::Vec2(0, 0));
        EXPECT_TRUE(std::any_of(covered.begin(), covered.end(), [object](GamePos cell) {
            return isNeighbors(cell, object->gamePos);
        })) << "a spread cover lies next to a covered cell";
        // Checked before the new cell joins the list, otherwise the cell would be found there each
        // time.
        EXPECT_EQ(std::find(covered.begin(), covered.end(), object->gamePos), covered.end());
        covered.push_back(object->gamePos);
        EXPECT_EQ(covers.back(), cover);
        EXPECT_EQ(logic.addedCovers.back(), cover);
    }
    EXPECT_EQ(logic.addedCovers.size(), 6u);
    EXPECT_EQ(covers.size(), 7u);
}

TEST_F(CoverSpreadTest, ViralTakesOnlyPlainLettersAndIceAnyUnlockedObject) {
    // An owner is what makes a letter special here. The rows test the two conditions for viral
    // apart: the special letter fails through its owner, the wall without owner by not being a
    // letter.
    auto specialOwner = engine::RefPtr<BaseTask>(play_testing::ScriptedTask::make());
    const struct {
        const char* neighbour;
        std::function<GameNode*(CoverSpreadTest&, GamePos)> make;
        bool viralLaid;
        bool iceLaid;
    } cases[] = {
        {"plain letter", [](CoverSpreadTest& t, GamePos cell) { return t.letterAt(cell); }, true, true},
        {"special letter",
         [&](CoverSpreadTest& t, GamePos cell) {
             LetterNode* special = play_testing::BoardLetter::create("x");
             special->owner = specialOwner.get();
             return t.place(special, cell);
         },
         false, true},
        {"trash block", [&](CoverSpreadTest& t, GamePos cell) { return t.blockAt(cell, specialOwner.get()); },
         false, true},
        {"wall without owner", [](CoverSpreadTest& t, GamePos cell) { return t.blockAt(cell); }, false, true},
        {"covered letter",
         [](CoverSpreadTest& t, GamePos cell) {
             LetterNode* letter = t.letterAt(cell);
             t.lay(IceNode::create(), letter);
             return letter;
         },
         false, false},
        {"source", [](CoverSpreadTest& t, GamePos cell) { return t.sourceAt(cell); }, false, false},
    };
    for (const auto& c : cases) {
        for (bool viral : {true, false}) {
            SCOPED_TRACE(std::string(c.neighbour) + (viral ? " / viral" : " / ice"));
            // Each case starts from an empty board and empty lists. The spread covers were already
            // given back at the end of the round before, so clearing the owner's list leaves none
            // behind in the logic.
            board->removeAllChildren();
            levelScene->board.clear();
            levelScene->letters.clear();
            covers.clear();
            // The covered corner's one neighbour on the board is the case's object.
            coveredLetterAt({0, 0});
            // The corner (0, 0) has (1, 0) and (0, 1) as neighbours, and nothing stands on the
            // second, so the spread has one candidate.
            GameNode* neighbour = c.make(*this, {1, 0});
            const int lockBefore = neighbour->lockState;
            // The cast gives both branches a common type, since ViralNode and IceNode pointers do
            // not convert to each other.
            CoverNode* laid = viral ? static_cast<CoverNode*>(spread<ViralNode>()) : spread<IceNode>();
            const bool expected = viral ? c.viralLaid : c.iceLaid;
            EXPECT_EQ(laid != nullptr, expected);
            if (laid != nullptr) {
                EXPECT_EQ(under(laid), neighbour);
                EXPECT_EQ(neighbour->lockState, viral ? 1 : 2);
            } else {
                // A refused spread must leave the object's lock as it was, be it 0 for a plain
                // object or already set by a cover or source.
                EXPECT_EQ(neighbour->lockState, lockBefore);
            }
            logic.removeExtraNodes(covers);
        }
    }
}

TEST_F(CoverSpreadTest, LiveCoversAreTriedBeforeSourcesAndNoPlaceLaysNothing) {
    // The corner cover's only free neighbour is (1, 0); the source's are (4, 9) and (5, 8).
    coveredLetterAt({0, 0});
    letterAt({1, 0});
    CoverSourceNode* source = sourceAt({5, 9});
    letterAt({4, 9});
    letterAt({5, 8});
    const std::vector<GameNode*> sources{source};

    // The source has two free neighbours at this point, so landing on (1, 0) shows that live
    // covers go first.
    IceNode* first = spread<IceNode>(sources);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(under(first)->gamePos, GamePos(1, 0));

    // The covers at (0, 0) and (1, 0) have no free object beside them any more, so the source is
    // used.
    IceNode* second = spread<IceNode>(sources);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(isNeighbors(under(second)->gamePos, {5, 9}));
    // The cover just laid beside the source touches no other letter, so the last place again comes
    // from the source.
    IceNode* third = spread<IceNode>(sources);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(isNeighbors(under(third)->gamePos, {5, 9}));

    // Every neighbour is taken now.
    ViralNode* dropped = ViralNode::create();
    // Called directly because spread would return null here, and the refused cover itself has to
    // be looked at.
    logic.addCoverNodeIfPossible(dropped, covers, sources);
    EXPECT_EQ(dropped->getParent(), nullptr);
    EXPECT_EQ(covers.size(), 4u);
    EXPECT_EQ(logic.addedCovers.size(), 3u);
    // Finding no place is an ordinary outcome and is not reported as an error.
    EXPECT_EQ(eventCount("CoverSpreadLogicError"), 0u);
}

TEST_F(CoverSpreadTest, ACoverOffAnyBoardObjectIsReportedAndTheSpreadGoesOn) {
    IceNode* astray = IceNode::create();
    // Attached to the board itself, the cover has no board object beneath it to spread from.
    board->addChild(astray);
    covers.push_back(astray);
    coveredLetterAt({0, 0});
    CoverSourceNode* source = sourceAt({3, 3});
    letterAt({3, 4});

    // The stray cover is passed over and the corner cover has no object beside it, which leaves
    // (3, 4) beside the source as the one place.
    IceNode* laid = spread<IceNode>({source});
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(under(laid)->gamePos, GamePos(3, 4));
    const auto reported = events();
    ASSERT_EQ(eventCount("CoverSpreadLogicError"), 1u);
    for (const auto& event : reported) {
        if (event.category != "CoverSpreadLogicError")
            continue;
        EXPECT_EQ(event.action, "level");
        EXPECT_EQ(event.label, std::to_string(UserInfoManager::getInstance()->gameData()->getLevel()));
        EXPECT_EQ(event.value, 0);
    }
}

TEST_F(CoverSpreadTest, RemovingTheSpreadCoversDropsTheLastEntriesOfTheOwnersList) {
    fillWithLetters();
    IceNode* initial = coveredLetterAt({3, 3});
    IceNode* queued = IceNode::create();
    // A cover that is listed but not laid. It must survive although it is off the board, since
    // only spread covers are taken back.
    covers.push_back(queued);
    std::vector<GameNode*> spreadObjects;
    for (int i = 0; i < 3; ++i) {
        IceNode* cover = spread<IceNode>();
        ASSERT_NE(cover, nullptr);
        spreadObjects.push_back(under(cover));
    }
    // Two covers from the owner and three spread ones. Taking back three from the end leaves the
    // first two in their order.
    ASSERT_EQ(covers.size(), 5u);
    // The owner frees its objects before it takes the spread covers back.
    for (GameNode* cover : covers)
        cover->reset();
    // Besides shortening the owner's list, this empties the logic's own, so the two stay in step.
    logic.removeExtraNodes(covers);
    EXPECT_EQ(covers, (std::vector<GameNode*>{initial, queued}));
    EXPECT_TRUE(logic.addedCovers.empty());
    for (GameNode* object : spreadObjects) {
        EXPECT_EQ(object->lockState, 0);
        EXPECT_FALSE(hasCover(object));
    }
}

TEST_F(CoverSpreadTest, AContinueFreesAtMostSixLettersUnderSpreadCoversOldestFirst) {
    // Holds a reference to each cover so that it can still be examined after it has been taken off
    // its letter.
    std::vector<engine::RefPtr<CoverNode>> held;
    const auto addSpread = [&](GameNode* object) {
        IceNode* cover = IceNode::create();
        held.emplace_back(cover);
        lay(cover, object);
        logic.addedCovers.push_back(cover);
        return cover;
    };
    IceNode* gone = addSpread(letterAt({0, 0}));
    // Destroyed before the call, this oldest cover is passed over and uses up none of the six.
    gone->hit(1);
    BlockNode* block = blockAt({1, 0});
    IceNode* onBlock = addSpread(block);
    std::vector<LetterNode*> letters;
    for (int i = 0; i < 6; ++i) {
        letters.push_back(letterAt({static_cast<float>(i), 1}));
        addSpread(letters.back());
    }

    // The block's cover counts as the first of six and the first five letters fill the rest. The
    // sixth letter would be the seventh and keeps its cover.
    logic.uncoverExtraLetters();
    EXPECT_EQ(under(onBlock), block) << "only letters are freed, but the block's cover counts";
    EXPECT_EQ(block->lockState, 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(letters[i]->lockState, 0) << i;
        // The first two entries held are the destroyed cover and the block's, so the cover of
        // letter i is at i + 2.
        EXPECT_TRUE(held[static_cast<size_t>(i) + 2]->destroyed());
        EXPECT_EQ(held[static_cast<size_t>(i) + 2]->getParent(), nullptr);
    }
    EXPECT_EQ(letters[5]->lockState, 2) << "the seventh counted cover stays";
    EXPECT_FALSE(held.back()->destroyed());
    // These covers were put into the logic's list directly and are not in the owner's, so they
    // must not be left for TearDown to take back.
    logic.addedCovers.clear();
}

TEST_F(CoverSpreadTest, SourcesTakeNoHitsNeverFallAndWarnBeforeASpread) {
    EXPECT_EQ(coverSourceTypeGetTextureName(CoverSourceType::viral), TextureName::nodeViralSource);
    EXPECT_EQ(coverSourceTypeGetTextureName(CoverSourceType::ice), TextureName::nodeIceSource);
    // A value outside the enum falls back to the ice picture.
    EXPECT_EQ(coverSourceTypeGetTextureName(static_cast<CoverSourceType>(7)), TextureName::nodeIceSource);

    CoverSourceNode* fresh = CoverSourceNode::create();
    EXPECT_EQ(fresh->type, CoverSourceType::viral);
    EXPECT_EQ(fresh->boardZOrder, 100);
    EXPECT_FALSE(fresh->isMovable()) << "also while its lock state is 0";
    // A hit is ignored entirely: the count stays at 0 instead of rising without effect.
    fresh->hit(5);
    EXPECT_EQ(fresh->hits, 0);
    EXPECT_FALSE(fresh->destroyed());

    CoverSourceNode* ice = sourceAt({0, 0}, CoverSourceType::ice);
    engine::Sprite* picture = ice->getBackgroundSprite();
    ASSERT_NE(picture, nullptr);
    const size_t iceChildren = ice->getChildrenCount();
    ice->showSpreadAnimation();
    run(0.17f);
    // The picture swings to one side and then the other. The tolerance is there because the clock
    // does not stop exactly on the turning points.
    EXPECT_NEAR(picture->getRotation(), 3, 0.5f);
    run(0.17f);
    EXPECT_NEAR(picture->getRotation(), -3, 0.5f);
    run(1.0f);
    // The picture has to come back to exactly 0, or repeated warnings would leave it tilted.
    EXPECT_EQ(picture->getRotation(), 0);
    EXPECT_EQ(ice->getChildrenCount(), iceChildren);

    CoverSourceNode* viral = sourceAt({3, 3}, CoverSourceType::viral);
    const size_t viralChildren = viral->getChildrenCount();
    viral->showSpreadAnimation();
    ASSERT_EQ(viral->getChildrenCount(), viralChildren + 5);
    // New children are at the end of the list, so the five bubbles begin at the old count.
    for (size_t i = viralChildren; i < viral->getChildrenCount(); ++i) {
        auto* bubble = dynamic_cast<engine::DrawNode*>(viral->getChildren()[i]);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getPosition(), engine::Vec2(32, 34 * 0.56f));
        EXPECT_LT(bubble->getScale(), 1e-30f);
    }
    run(1.0f);
    EXPECT_EQ(viral->getChildrenCount(), viralChildren) << "the bubbles rise and are gone";

    CoverSourceNode* other = sourceAt({5, 5}, static_cast<CoverSourceType>(7));
    const size_t otherChildren = other->getChildrenCount();
    other->showSpreadAnimation();
    // An ice source would be in mid-swing after this time, so a rotation of 0 shows that the
    // unknown type does not animate, although it has the ice picture.
    run(0.2f);
    EXPECT_EQ(other->getChildrenCount(), otherChildren);
    EXPECT_EQ(other->getBackgroundSprite()->getRotation(), 0);
}

}  // namespace
