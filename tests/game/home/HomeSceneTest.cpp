#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/app/UserInfoManager.h"
#include "game/home/HomeScene.h"
#include "game/progress/EquipmentManager.h"
#include "game/progress/LivesManager.h"
#include "game/words/LanguageManager.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/support/HomeSceneSetup.h"
#include "tests/game/support/PlainScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

class HomeSceneTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        game_testing::freshEnglishInstall();
        HomeScene::levelSceneMaker() = [this] {
            level_ = game_testing::PlainScene::create();
            return level_;
        };
        home_ = HomeScene::create();
        director().runWithScene(home_);
        advance(0.5f);
    }

    void TearDown() override {
        director().reset();
        game_testing::clearHomeScene();
        UiTest::TearDown();
    }

    void tapPlay() { tap(home_->getPlayButton()->getPosition()); }

    int playEvents() const {
        int count = 0;
        for (const auto& record : events()) {
            if (record.category == "PlayLanguage") {
                EXPECT_EQ(record.action, "en");
                EXPECT_EQ(record.label, "en");
                ++count;
            }
        }
        return count;
    }

    HomeScene* home_ = nullptr;
    BaseScene* level_ = nullptr;
};

TEST_F(HomeSceneTest, PlayWithALifeReportsTheLanguagesAndOpensALevelThatPopsBack) {
    EXPECT_EQ(home_->getPlayLabel()->getString(), "1");
    tapPlay();
    advance(3);
    EXPECT_EQ(playEvents(), 1);
    ASSERT_NE(level_, nullptr);
    EXPECT_EQ(director().getRunningScene(), level_);

    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, 4);
    level_->popAnimated();
    advance(3);
    EXPECT_EQ(director().getRunningScene(), home_);
    EXPECT_EQ(home_->getPlayLabel()->getString(), "4") << "a return shows the level reached";
}

TEST_F(HomeSceneTest, ArrivalTakesACloudRecordThatCameAfterTheRestore) {
    tapPlay();
    advance(3);
    ASSERT_EQ(director().getRunningScene(), level_);
    const engine::SavedGame game{"other", engine::bytesFromString(R"({"level":12})"), 100'000};
    PlayServicesHelper* cloud = UserInfoManager::getInstance()->playServicesHelper();
    cloud->onLoadGameData(&game, "");
    cloud->onLoadGameData(nullptr, "");
    level_->popAnimated();
    advance(3);
    EXPECT_EQ(UserInfoManager::getInstance()->gameData()->getLevel(), 12);
    EXPECT_EQ(home_->getPlayLabel()->getString(), "12");
}

TEST_F(HomeSceneTest, WithoutALifePlayOpensNothing) {
    while (LivesManager::getInstance()->canPlay())
        LivesManager::getInstance()->loseLife();
    tapPlay();
    advance(3);
    EXPECT_EQ(playEvents(), 0);
    EXPECT_EQ(level_, nullptr);
    EXPECT_EQ(director().getRunningScene(), home_);
}

TEST_F(HomeSceneTest, TapsBesideThePlayButtonDoNothing) {
    const engine::Rect box = home_->getPlayButton()->getBoundingBox();
    tap({box.origin.x - 2, box.origin.y + box.size.height / 2});
    tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height + 2});
    EXPECT_EQ(level_, nullptr);
}

}  // namespace
