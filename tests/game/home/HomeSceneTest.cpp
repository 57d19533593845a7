#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "game/app/BaseButton.h"
#include "game/app/Constants.h"
#include "game/app/GameData.h"
#include "game/app/MoneyManager.h"
#include "game/app/MoneyNode.h"
#include "game/app/UserDefaultsManager.h"
#include "game/app/UserInfoManager.h"
#include "game/home/CharacterNode.h"
#include "game/home/HomeScene.h"
#include "game/home/InventoryScene.h"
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
        if (startingExercisesLevel_ < EXERCISES::MAX_LEVEL)
            ExercisesManager::getInstance()->changeLevel(startingExercisesLevel_ - EXERCISES::MAX_LEVEL);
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

    // The rubies of the save record as stored.
    static int storedRubies() {
        GameData stored;
        stored.loadFromData(UserDefaultsManager::getInstance()->getDataValue(UserDefaultsItem::gameData, {}));
        return stored.getInt(GameDataType::ruby);
    }

    void touchCharacter() {
        const engine::Vec2 corner = home_->getCharacter()->getPosition();
        tap(corner + engine::Vec2(CharacterNode::WIDTH / 2, CharacterNode::HEIGHT / 2));
    }

    int startingExercisesLevel_ = EXERCISES::MAX_LEVEL;
    HomeScene* home_ = nullptr;
    BaseScene* level_ = nullptr;
};

class HomeSceneExercisesTest : public HomeSceneTest {
  protected:
    void SetUp() override {
        startingExercisesLevel_ = 4;
        HomeSceneTest::SetUp();
    }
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

TEST_F(HomeSceneTest, TheWardrobeButtonStandsAboveTheLeftColumnAndOpensTheWardrobe) {
    MovableButton* wardrobe = home_->getInventoryButton();
    EXPECT_EQ(wardrobe->shownPosition, engine::Vec2(22, 22 + 39 + 39 + 73));
    EXPECT_EQ(wardrobe->hiddenPosition, engine::Vec2(-22, 173));
    EXPECT_EQ(wardrobe->getPosition(), wardrobe->shownPosition) << "slid in on arrival";
    tap(wardrobe->getPosition());
    advance(3);
    auto* inventory = dynamic_cast<InventoryScene*>(director().getRunningScene());
    ASSERT_NE(inventory, nullptr);
    inventory->popAnimated();
    advance(3);
    EXPECT_EQ(director().getRunningScene(), home_);
    EXPECT_EQ(level_, nullptr);
}

TEST_F(HomeSceneExercisesTest, TheRiseToTheTopPaysFiveRubiesOnceAndStoresThemAtOnce) {
    MoneyManager* money = MoneyManager::getInstance();
    for (int touch = 0; touch < 5; ++touch) {
        touchCharacter();
        advance(0.55f);
    }
    EXPECT_EQ(money->getCount(MoneyType::ruby), 0);
    playedSounds();
    touchCharacter();
    EXPECT_EQ(ExercisesManager::getInstance()->getLevel(), 5);
    EXPECT_EQ(money->getCount(MoneyType::ruby), 5);
    EXPECT_EQ(storedRubies(), 5) << "stored when paid, not when the flight lands";
    const std::vector<std::string> sounds = playedSounds();
    EXPECT_NE(
        std::find(sounds.begin(), sounds.end(), soundTypeFilename(SoundType::characterExercisesMaxLevel)),
        sounds.end());
    EXPECT_EQ(home_->getRubyNode()->getShownCount(), 0);
    advance(0.6f);
    EXPECT_TRUE(home_->getCharacter()->isAnimationInProgress()) << "the touch's reaction left the speech on";
    EXPECT_TRUE(home_->getCharacter()->getSayNode()->isVisible());
    advance(0.5f);
    EXPECT_EQ(home_->getRubyNode()->getShownCount(), 5) << "the panel counts them when they land";

    // Reports that leave the level at the top pay nothing more.
    ExercisesManager::getInstance()->refresh();
    ExercisesManager::getInstance()->changeLevel(+1);
    advance(3);
    touchCharacter();
    advance(0.6f);
    EXPECT_EQ(money->getCount(MoneyType::ruby), 5);

    // A fall and a new rise pay again.
    ExercisesManager::getInstance()->changeLevel(-1);
    ExercisesManager::getInstance()->changeLevel(+1);
    EXPECT_EQ(money->getCount(MoneyType::ruby), 10);
}

TEST_F(HomeSceneExercisesTest, TheIdleTurnSaysTheReminderUnlessTheCharacterWasJustTouched) {
    CharacterNode* character = home_->getCharacter();
    const std::string reminder = LanguageManager::getString("HOME_CHARACTER_SAY_NEED_EXERCISES");
    touchCharacter();
    advance(5.2f);
    EXPECT_FALSE(character->getSayNode()->isVisible()) << "the touch made that turn pass";
    advance(5);
    EXPECT_TRUE(character->getSayNode()->isVisible());
    advance(0.05f * static_cast<float>(reminder.size()));
    EXPECT_EQ(character->getSayLabel()->getString(), reminder);
}

}  // namespace
