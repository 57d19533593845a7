/*
 * Plays levels holding object tasks, with the class creators connected before enterLevel so that
 * the level is built from them. One test enters words into a multi-hit task by hand and compares
 * the crack sprites on the board with the borders of the selected tiles. Two parameterized suites
 * leave the play to the bot: one with a single task class connected, the other with the task and
 * barrier classes of the whole game. Both look up their level by its task kinds, hold references
 * to its tasks, let the bot win once and then ask those tasks whether they are completed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/NodeFactory.h"
#include "game/barriers/BarrierClasses.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GameScene.h"
#include "game/tasks/GameNodeTask.h"
#include "game/tasks/MultiHitTask.h"
#include "game/tasks/TaskClasses.h"
#include "tests/game/play/scene/GameSceneTestSupport.h"
#include "tests/game/support/BotTest.h"

namespace {

// The first level from `from` on whose tasks include the kind.
int firstLevelWith(TaskType kind, int from) {
    // The search covers 1000 levels, 400 to 1399 for a start of 400. A result of 0 means that none
    // of them has the kind, which the bot tests rule out before they enter the level.
    for (int level = from; level < from + 1000; ++level) {
        const std::vector<TaskType> kinds = GamePlayFactory::getInstance()->taskTypes(level);
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            return level;
    }
    return 0;
}

// The autoplay bot on levels of one object task, with the built English dictionary; no other task or
// barrier class is connected.
class ObjectTaskLevelTest : public bot_testing::BotTest<scene_testing::GameSceneTest> {
  protected:
    bool realDictionary() const override { return true; }

    // Connects the game's class for the kind only.
    static void connectOnly(TaskType kind) {
        // All creators are connected first and the others cleared afterwards, so the wanted kind
        // has its real creator whatever was connected before the call.
        connectTaskClasses();
        for (TaskType other : taskTypeAllTypesExcept({kind}))
            taskTypeSetCreator(other, nullptr);
    }
};

std::vector<engine::Sprite*> damageSprites(engine::Node* board) {
    std::vector<engine::Sprite*> found;
    engine::Texture* damage = NodeFactory::getInstance()->textureForName(TextureName::nodeMultiHitDamage);
    for (engine::Node* child : board->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The null check on the damage texture matters: without it, a sprite that has no texture
        // would equal a missing damage texture and count as a crack.
        if (sprite != nullptr && damage != nullptr && sprite->getTexture() == damage)
            found.push_back(sprite);
    }
    return found;
}

// Cracks are expected for every block that a selected tile touches, not only for the block under
// test, so borders() and cracks() both look at the whole board.
TEST_F(ObjectTaskLevelTest, TilesOfAWordAroundABlockFlashCracksOnItsBordersAndTwoOfThemBreakIt) {
    connectOnly(TaskType::MultiHit);
    GameScene* scene = enterLevel(firstLevelWith(TaskType::MultiHit, 400));
    auto* task = dynamic_cast<MultiHitTask*>(GamePlayManager::getInstance()->getTasks().front());
    ASSERT_NE(task, nullptr);
    const auto lettersAround = [scene](GameNode* node) {
        std::vector<LetterNode*> letters;
        for (GamePos cell : getNeighbors(node->gamePos)) {
            // The cast gives null for an empty cell and for a node that is no letter, so blocks
            // next to each other are skipped. Letters with a lock state other than 0 are left out
            // too.
            auto* letter =
                dynamic_cast<LetterNode*>(scene->getNode(static_cast<int>(cell.x), static_cast<int>(cell.y)));
            if (letter != nullptr && letter->lockState == 0)
                letters.push_back(letter);
        }
        return letters;
    };
    // Every selected tile beside a block, once per block it touches.
    const auto borders = [&] {
        std::vector<engine::Vec2> points;
        // A crack lies 17 units from the block's centre towards the tile: a tile one column to the
        // right gives (17, 0), one to the left (-17, 0). A tile between two blocks adds two
        // points, one from each side.
        for (GameNode* node : task->getActiveNodes()) {
            for (LetterNode* letter : lettersAround(node)) {
                if (letter->getSelected())
                    points.push_back(node->getPosition() + (letter->gamePos - node->gamePos) * 17);
            }
        }
        std::sort(points.begin(), points.end(),
                  [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return points;
    };
    const auto cracks = [&] {
        std::vector<engine::Vec2> points;
        for (engine::Sprite* sprite : damageSprites(scene->getGameFieldNode()))
            points.push_back(sprite->getPosition());
        // Sprites come in the board's child order and borders in task order. Sorting both by x and
        // then y lets the lists be compared whole, duplicates included.
        std::sort(points.begin(), points.end(),
                  [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        return points;
    };
    GameNode* block = nullptr;
    std::vector<LetterNode*> around;
    // The test needs a block with two free letters, one for each word step. The letters in around
    // belong to the chosen block only when the loop stopped early, which the assertion on block
    // confirms.
    for (GameNode* node : task->getActiveNodes()) {
        around = lettersAround(node);
        if (around.size() >= 2) {
            block = node;
            break;
        }
    }
    ASSERT_NE(block, nullptr);
    const int left = task->leftCount();

    around[0]->setSelected(true);
    std::vector<engine::Vec2> expected = borders();
    task->entered("a", {around[0]});
    EXPECT_EQ(cracks(), expected);
    EXPECT_FALSE(block->destroyed());
    // The cracks are short-lived: near full size after 0.3 seconds and gone from the board after
    // 0.7 in all.
    advance(0.3f);
    for (engine::Sprite* sprite : damageSprites(scene->getGameFieldNode()))
        EXPECT_NEAR(sprite->getScale(), 1, 0.1);
    advance(0.4f);
    EXPECT_TRUE(cracks().empty());

    around[1]->setSelected(true);
    // The expected points are taken before the word is entered, because this word breaks the block
    // and borders() walks only active nodes. The first tile is still selected, so both tiles
    // count.
    expected = borders();
    task->entered("ab", {around[0], around[1]});
    EXPECT_EQ(cracks(), expected);
    EXPECT_TRUE(block->destroyed());
    // The two tiles may also complete another block, so the count can fall by more than one.
    EXPECT_LE(task->leftCount(), left - 1);
}

// One bot run: the object task to play and where the search for its level begins. The level found
// may lie well after that start.
struct LevelCase {
    TaskType kind;
    // Levels on which the kind can come up start here.
    int from;
};

class ObjectTaskBotTest : public ObjectTaskLevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ObjectTaskBotTest, TheBotWinsTheFirstLevelOfTheTask) {
    const TaskType kind = GetParam().kind;
    const int level = firstLevelWith(kind, GetParam().from);
    const std::string name = taskTypeDebugName(kind);
    ASSERT_GT(level, 0);
    connectOnly(kind);
    enterLevel(level);
    const std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    // With the other creators cleared, the level must come down to this one task, so a win shows
    // that the bot can finish the kind by itself.
    ASSERT_EQ(tasks.size(), 1u);
    auto* task = dynamic_cast<GameNodeTask*>(tasks.front());
    ASSERT_NE(task, nullptr);
    // The reference keeps the task alive for the checks after the win, whatever the game does with
    // its own task list by then.
    engine::RefPtr<BaseTask> keep(task);
    ASSERT_GT(task->leftCount(), 0);

    EXPECT_EQ(levelsWonWithin(600), 1);
    ASSERT_FALSE(logged_.empty());
    // The last log entry must name both the level and the task's count, which ties the win to this
    // level and kind. The entry is printed on failure.
    EXPECT_NE(logged_.back().find("level " + std::to_string(level) + ", difficulty"), std::string::npos)
        << logged_.back();
    EXPECT_NE(logged_.back().find(name + " count"), std::string::npos) << logged_.back();
    EXPECT_TRUE(task->completed());
    // Coins too have been collected, not only brought down.
    EXPECT_EQ(task->nodesLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(ObjectTasks, ObjectTaskBotTest,
                         ::testing::Values(LevelCase{TaskType::Gold, 1}, LevelCase{TaskType::Trash, 1},
                                           LevelCase{TaskType::Pearl, 1}, LevelCase{TaskType::Coin, 150},
                                           LevelCase{TaskType::Monster, 350},
                                           LevelCase{TaskType::MultiHit, 400}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             // GoogleTest needs a distinct name for each case of a suite. Each
                             // kind is listed once here, so the kind's name is enough.
                             return taskTypeDebugName(info.param.kind);
                         });

struct MixedLevel {
    // The first level from here on that has the object task.
    int from;
    TaskType objectKind;
};

class MixedLevelBotTest : public ObjectTaskLevelTest, public ::testing::WithParamInterface<MixedLevel> {};

// Every task and barrier class of the game, on levels where object tasks meet other kinds.
TEST_P(MixedLevelBotTest, TheBotWinsTheLevelWithEveryClassOfTheGame) {
    connectTaskClasses();
    connectBarrierClasses();
    const int level = firstLevelWith(GetParam().objectKind, GetParam().from);
    ASSERT_GT(level, 0);
    enterLevel(level);
    const std::vector<BaseTask*> tasks = GamePlayManager::getInstance()->getTasks();
    // A level with one task would only repeat the single-task suite, so at least two are required,
    // and one of them must be of the wanted kind.
    ASSERT_GE(tasks.size(), 2u);
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(),
                            [](BaseTask* task) { return task->getTaskType() == GetParam().objectKind; }));
    // References to all tasks are held, since each of them is asked for its completion after the
    // level is won.
    std::vector<engine::RefPtr<BaseTask>> keep(tasks.begin(), tasks.end());

    EXPECT_EQ(levelsWonWithin(600), 1);
    for (const engine::RefPtr<BaseTask>& task : keep)
        EXPECT_TRUE(task->completed()) << taskTypeDebugName(task->getTaskType());
}

// Gold beside the tiles, trash beside a letter word task, pearls with cover and trash barriers, the first
// coin, monster and multi-hit levels, and pearls near the hardest level.
INSTANTIATE_TEST_SUITE_P(ObjectTasks, MixedLevelBotTest,
                         ::testing::Values(MixedLevel{2, TaskType::Gold}, MixedLevel{3, TaskType::Trash},
                                           MixedLevel{13, TaskType::Pearl}, MixedLevel{150, TaskType::Coin},
                                           MixedLevel{350, TaskType::Monster},
                                           MixedLevel{400, TaskType::MultiHit},
                                           MixedLevel{4001, TaskType::Pearl}),
                         [](const ::testing::TestParamInfo<MixedLevel>& info) {
                             // Pearl is listed twice, from 13 and from 4001, so the start level is
                             // added to keep the case names distinct.
                             return taskTypeDebugName(info.param.objectKind) + "From" +
                                    std::to_string(info.param.from);
                         });

}  // namespace
