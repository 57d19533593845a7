#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/app/NodeFactory.h"
#include "game/tasks/CoinTask.h"
#include "game/tasks/GoldTask.h"
#include "game/tasks/MonsterNode.h"
#include "game/tasks/MonsterTask.h"
#include "game/tasks/MultiHitTask.h"
#include "game/tasks/PearlNode.h"
#include "game/tasks/PearlTask.h"
#include "game/tasks/TrashTask.h"
#include "tests/game/tasks/objecttasks/ObjectTasksTestSupport.h"

namespace {

using ObjectTaskLooksTest = objecttasks_testing::ObjectTasksTest;
using T = TextureName;

// The pictures of a sprite, or of the sprites right under another node, in drawing order.
std::vector<engine::Texture*> pictures(engine::Node* node) {
    // A sprite answers with its own texture alone, even if it has children. For another node only
    // direct children are looked at, so sprites nested deeper are not reported.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        return {sprite->getTexture()};
    std::vector<engine::Texture*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            found.push_back(sprite->getTexture());
    }
    return found;
}

std::vector<engine::Texture*> textures(const std::vector<TextureName>& names) {
    std::vector<engine::Texture*> found;
    for (TextureName name : names) {
        // The sprite itself is dropped. It is created so that the name has been used once before
        // its texture is looked up.
        NodeFactory::getInstance()->createSprite(name);
        found.push_back(NodeFactory::getInstance()->textureForName(name));
    }
    return found;
}

enum class Motion { none, spin, rock };

TEST_F(ObjectTaskLooksTest, EachTaskShowsItsIconAndFliesItsOwnStandInForADestroyedObject) {
    struct LooksCase {
        std::string name;
        // A function rather than a finished task, so that each task is configured inside the loop,
        // after the free cells have been refilled for its case.
        std::function<GameNodeTask*()> make;
        std::vector<TextureName> icon;
        std::vector<TextureName> standIn;
        Motion motion;
    };
    const std::vector<LooksCase> cases = {
        {"pearl",
         [this] { return configured<PearlTask>(45); },
         {T::nodePearlSun, T::nodePearlMoon},
         {T::nodePearlSun, T::nodePearlMoon},
         Motion::none},
        {"gold", [this] { return configured<GoldTask>(45); }, {T::nodeGold}, {T::nodeGold}, Motion::rock},
        {"trash",
         [this] { return configured<TrashTask>(45); },
         {T::nodeTrashArmor1},
         {T::nodeTrashArmor1},
         Motion::none},
        {"multi-hit",
         [this] { return configured<MultiHitTask>(45); },
         {T::nodeMultiHit, T::nodeMultiHitDamage, T::nodeMultiHitDamage},
         {T::nodeMultiHit},
         Motion::spin},
        {"coin", [this] { return configured<CoinTask>(45); }, {T::nodeCoin}, {T::nodeCoin}, Motion::spin},
        {"monster",
         [this] { return configured<MonsterTask>(45); },
         {T::nodeMonster},
         {T::nodeMonster},
         Motion::spin},
    };
    for (const LooksCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The free cells are shared static state that outlasts a single case, so every case starts
        // again from the full list of 60.
        freeAllCells();
        GameNodeTask* task = c.make();
        ASSERT_FALSE(task->nodes.empty());
        engine::RefPtr<engine::Node> icon(task->createTaskIcon());
        EXPECT_EQ(pictures(icon.get()), textures(c.icon));

        engine::RefPtr<BaseNode> standIn(task->destroyAnimationNode(task->nodes[0]));
        ASSERT_NE(standIn.get(), nullptr);
        const std::vector<engine::Texture*> standInPictures = pictures(standIn.get());
        EXPECT_EQ(standInPictures, textures(c.standIn));
        scene->addChild(standIn.get());
        // The gold rocks to -30, 30, -30, 30 and 0 degrees: at 30 after three eighths of its second.
        run(0.38f);
        const float turn = standIn->getChildren().front()->getRotation();
        switch (c.motion) {
            case Motion::none:
                EXPECT_FLOAT_EQ(turn, 0);
                break;
            case Motion::spin:
                EXPECT_NEAR(turn, 360 * 0.38f, 5);
                break;
            case Motion::rock:
                EXPECT_NEAR(turn, 30, 4);
                break;
        }
        // This brings the time to 1.08 seconds, past the end of the one-second rocking, so the
        // gold must rest at exactly 0 and not merely near it.
        run(0.7f);
        if (c.motion == Motion::rock) {
            EXPECT_FLOAT_EQ(standIn->getChildren().front()->getRotation(), 0);
        }
        standIn->removeFromParent();
    }
}

TEST_F(ObjectTaskLooksTest, TheMultiHitIconShowsACrackOnEachSideAWordMustTouch) {
    MultiHitTask* task = configured<MultiHitTask>(45);
    engine::RefPtr<engine::Node> icon(task->createTaskIcon());
    std::vector<engine::Vec2> cracks;
    for (engine::Node* child : icon->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The block's own picture is passed over, so only the damage sprites are measured and
        // counted.
        if (sprite == nullptr ||
            sprite->getTexture() != NodeFactory::getInstance()->textureForName(T::nodeMultiHitDamage))
            continue;
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
        EXPECT_GT(sprite->getLocalZOrder(), 1000);
        cracks.push_back(sprite->getPosition());
    }
    ASSERT_EQ(cracks.size(), 2u);
    // The left crack comes first. The distance of 17 is the one at which a played word shows its
    // cracks on the board, while the icon's cracks are drawn at half size.
    EXPECT_NEAR(cracks[0].x, -17, 1e-4);
    EXPECT_NEAR(cracks[0].y, 0, 1e-4);
    EXPECT_NEAR(cracks[1].x, 17, 1e-4);
    EXPECT_NEAR(cracks[1].y, 0, 1e-4);
}

TEST_F(ObjectTaskLooksTest, APearlTakesEveryTileOfAWordAtOnceAndItsWholeSelfFliesOnTheLastHit) {
    PearlTask* task = configured<PearlTask>(4);
    ASSERT_EQ(task->nodes.size(), 1u);
    auto* pearl = static_cast<PearlNode*>(task->nodes[0]);
    board->fillLetters();
    board->place(pearl, {2, 4});
    // These are three of the four side neighbours of (2, 4), and each gives one hit. The fourth,
    // (2, 3), is kept for the word that breaks the pearl.
    const std::vector<LetterNode*> three = {static_cast<LetterNode*>(board->getNode(1, 4)),
                                            static_cast<LetterNode*>(board->getNode(3, 4)),
                                            static_cast<LetterNode*>(board->getNode(2, 5))};
    task->entered("abc", three);
    EXPECT_EQ(pearl->hits, 3);
    EXPECT_FALSE(pearl->destroyed());
    EXPECT_EQ(task->leftCount(), 1);

    // Flying nodes are told from the scene's other children by their z-order of 25000, so this
    // helper depends on that value staying the same.
    const auto flights = [this] {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getLocalZOrder() == 25000)
                found.push_back(child);
        }
        return found;
    };
    EXPECT_TRUE(flights().empty());
    task->entered("d", {static_cast<LetterNode*>(board->getNode(2, 3))});
    EXPECT_TRUE(pearl->destroyed());
    EXPECT_TRUE(task->completed());
    const std::vector<engine::Node*> flying = flights();
    // One flight with two pictures means that both halves of the pearl leave together, not as two
    // separate flights. It has removed itself after 1.1 seconds.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(pictures(flying[0]).size(), 2u);
    run(1.1f);
    EXPECT_TRUE(flights().empty());
}

TEST_F(ObjectTaskLooksTest, HintCellsLeadWordsToTheTilesThatMoveOrHitEachObject) {
    board->fillLetters();
    // A coin above a pearl: the tiles beside the pearl, then the column below it.
    CoinTask* coins = configured<CoinTask>(45);
    GameNode* coin = coins->nodes[0];
    board->place(coin, {2, 5});
    PearlTask* pearls = configured<PearlTask>(4);
    board->place(pearls->nodes[0], {2, 4});
    // The remaining coins are destroyed so that the expected list holds the hint cells of the coin
    // at (2, 5) alone.
    for (size_t i = 1; i < coins->nodes.size(); ++i)
        coins->nodes[i]->destroy();
    // Directly below the coin is the pearl at (2, 4), which a word cannot use. Its side cells (1,
    // 4) and (3, 4) take its place, followed by the column from (2, 3) down to (2, 0).
    EXPECT_EQ(coins->getHintGamePositions("any"),
              (std::vector<GamePos>{{1, 4}, {3, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}));

    // A mortal monster wants the tiles beside it, a shielded one those below it.
    MonsterTask* monsters = configured<MonsterTask>(45);
    ASSERT_EQ(monsters->nodes.size(), 2u);
    auto* mortal = static_cast<MonsterNode*>(monsters->nodes[0]);
    auto* shielded = static_cast<MonsterNode*>(monsters->nodes[1]);
    // In the corner only (1, 0) and (0, 1) are on the board. The monster at (4, 3) keeps its
    // shield and adds the three cells under it.
    board->place(mortal, {0, 0});
    board->place(shielded, {4, 3});
    mortal->setImmortal(false);
    EXPECT_EQ(monsters->getHintGamePositions("any"),
              (std::vector<GamePos>{{1, 0}, {0, 1}, {4, 2}, {4, 1}, {4, 0}}));

    // A multi-hit hint spells its word around the first block with two of its letters beside it.
    MultiHitTask* blocks = configured<MultiHitTask>(4);
    ASSERT_EQ(blocks->nodes.size(), 1u);
    board->place(blocks->nodes[0], {2, 8});
    // The word's letters lie left, right and below the block. The x above it is not in the word,
    // so its cell must be missing from the hint.
    board->placeLetter({1, 8}, "c");
    board->placeLetter({3, 8}, "a");
    board->placeLetter({2, 7}, "t");
    board->placeLetter({2, 9}, "x");
    EXPECT_EQ(blocks->getHintGamePositions("cat"), (std::vector<GamePos>{{1, 8}, {3, 8}, {2, 7}}));
    // Locking the a leaves only the x for the word "ax". One letter is less than the two a block
    // needs, so the hint falls back to all four cells, the locked one included.
    static_cast<LetterNode*>(board->getNode(3, 8))->lockState = 1;
    // Too few letters of the word: every cell around the blocks.
    EXPECT_EQ(blocks->getHintGamePositions("ax"), (std::vector<GamePos>{{1, 8}, {3, 8}, {2, 7}, {2, 9}}));
}

}  // namespace
