#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/NodeTag.h"
#include "game/app/TipNodes.h"
#include "game/tasks/BossNode.h"
#include "game/tasks/BossTask.h"
#include "game/tasks/SquidTask.h"
#include "tests/game/support/LevelPicturesTest.h"
#include "tests/game/support/OffscreenPictures.h"
#include "tests/game/tasks/bosssquid/BossSquidTestSupport.h"

namespace {

// The creatures are purple; the letter tiles are cream.
bool purple(engine::Color4B pixel) {
    return pixel.b > pixel.g + 60 && pixel.r > pixel.g + 30;
}
bool cream(engine::Color4B pixel) {
    return pixel.r > 230 && pixel.g > 220 && pixel.b > 190;
}

// Boss and squid levels drawn by the real renderer at 640 x 960 pixels (two a point), kept as pictures in
// the build tree's screenshots folder.
class BossSquidPicturesTest : public game_testing::LevelPicturesTest<bosssquid_testing::BoardTest> {
  protected:
    void enterAndCloseTaskAlert(TaskType kind, TaskCreator creator, int firstLevel) {
        connectOnly(kind, creator);
        enterLevel(bosssquid_testing::firstLevelWith(kind, firstLevel));
        pressOk();
        advance(0.4f);
        if (auto* holder = dynamic_cast<TipHolderNode*>(
                nodeFindChildByTagRecursive(scene_, nodeTagValue(NodeTag::tipHolder))))
            holder->closeTip();
        advance(0.5f);
    }
    engine::Image capture(const std::string& name) {
        step(0);
        return game_testing::keepFrame(*gl_, QM_SCREENSHOT_DEFAULT_DIR, name);
    }
    // The pixel at the point of the game field, (dx, dy) away from the centre of the cell.
    engine::Color4B cellPixel(const engine::Image& frame, float column, float row, float dx = 0,
                              float dy = 0) {
        const engine::Vec2 world =
            field()->convertToWorldSpace({boardCellX(column) + dx, boardCellY(row) + dy});
        return game_testing::designPixel(frame, world.x, world.y);
    }
};

TEST_F(BossSquidPicturesTest, TheBossCoversTheCentreOfTheBoardAndFliesOffOverItWhenDefeated) {
    enterAndCloseTaskAlert(TaskType::Boss, &BossTask::create, 50);
    const engine::Image frame = capture("level_boss.png");
    EXPECT_TRUE(purple(cellPixel(frame, 2.5f, 4.5f)));
    EXPECT_TRUE(purple(cellPixel(frame, 2.5f, 4.5f, 0, -8)));
    EXPECT_TRUE(cream(cellPixel(frame, 0, 0, -10)));
    EXPECT_TRUE(cream(cellPixel(frame, 5, 9, -10)));

    BossNode* boss =
        static_cast<BossTask*>(GamePlayManager::getInstance()->getTasks().front())->bosses.front().get();
    boss->hits = boss->hitPoints - 1;
    spellInColumn(1, "cat", 3);
    scene_->enterWordIfPossible();
    advance(0.7f);
    const engine::Image flight = capture("level_boss_flight.png");
    // The flying boss, at full size by now, hangs over the board's centre.
    EXPECT_TRUE(purple(cellPixel(flight, 2.5f, 4.5f, -45, 20)));
}

TEST_F(BossSquidPicturesTest, SquidsSitOnTheBottomLettersTheyRide) {
    enterAndCloseTaskAlert(TaskType::Squid, &SquidTask::create, 250);
    const engine::Image frame = capture("level_squids.png");
    for (int column = 0; column < 6; ++column) {
        const bool ridden = scene_->getNode(column, 0)->lockState == 2;
        EXPECT_EQ(purple(cellPixel(frame, static_cast<float>(column), 0)), ridden) << column;
        EXPECT_EQ(cream(cellPixel(frame, static_cast<float>(column), 0)), !ridden) << column;
    }
}

}  // namespace
