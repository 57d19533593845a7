/*
 * Checks that the bridge hands the bot's gifts to the real managers and reads its answers from
 * them. The expected values are asked of the same managers, so the tests hold whatever the game's
 * prices and difficulties are. The managers are shared by the process, so they are reset around
 * each test.
 */
#include "game/play/WalkerGameBridge.h"

#include <gtest/gtest.h>

#include "game/app/MoneyManager.h"
#include "game/app/UserInfoManager.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HintManager.h"
#include "game/progress/EquipmentManager.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

class WalkerGameBridgeTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        UserInfoManager::resetInstance();
        MoneyManager::resetInstance();
        HintManager::resetInstance();
        EquipmentManager::resetInstance();
    }
    void TearDown() override {
        HintManager::resetInstance();
        MoneyManager::resetInstance();
        EquipmentManager::resetInstance();
        UserInfoManager::resetInstance();
        GameTest::TearDown();
    }
    WalkerGameBridge bridge_;
};

TEST_F(WalkerGameBridgeTest, TheBotsGiftsReachTheLiveInventoryAndPurse) {
    // The amounts are read first because a new inventory and purse need not be empty; the gifts
    // are checked as differences.
    const int hints = HintManager::getInstance()->count(HintType::word);
    const int rubies = MoneyManager::getInstance()->getCount(MoneyType::ruby);
    bridge_.walkerAddWordHint();
    bridge_.walkerAddRubies(25);
    EXPECT_EQ(HintManager::getInstance()->count(HintType::word), hints + 1);
    EXPECT_EQ(MoneyManager::getInstance()->getCount(MoneyType::ruby), rubies + 25);
    EXPECT_EQ(bridge_.walkerCoins(), MoneyManager::getInstance()->getCount(MoneyType::coins));
}

TEST_F(WalkerGameBridgeTest, ReadsTheLevelAndThePlayManager) {
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 7);
    EXPECT_EQ(bridge_.walkerLevel(), 7);
    EXPECT_EQ(bridge_.walkerDifficulty(7), GamePlayFactory::getInstance()->difficultyFromLevel(7));
    // The multiplier runs one ahead of the continues paid: 1 means none yet, 3 means two.
    EXPECT_EQ(bridge_.walkerContinuesPaid(), GamePlayManager::getInstance()->increaseLimitMultiplier - 1);
    EXPECT_EQ(bridge_.walkerContinuePrice(), GamePlayManager::getInstance()->increaseLimitPrice());
    // Makes sure there is no level first, so the null from the bridge is the right answer and not
    // a lost scene.
    ASSERT_EQ(GamePlayManager::getInstance()->gameScene, nullptr) << "no level scene in this process";
    EXPECT_EQ(bridge_.walkerGameScene(), nullptr);
}

}  // namespace
