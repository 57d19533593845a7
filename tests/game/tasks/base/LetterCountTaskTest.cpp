/*
 * Checks the task that asks the player to use up a number of letters: how difficulty sets that
 * number, how entered words lower it, and how its text reads. Words go straight to the task
 * together with tiles laid on a FlightScene board, so no dictionary or real level is involved. The
 * task's own count changes at once, while the widget's number follows after the tiles have flown.
 */
#include "game/tasks/words/LetterCountTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Device.h"
#include "game/play/GamePlayManager.h"
#include "game/play/LetterNode.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/words/LanguageManager.h"
#include "tests/game/tasks/base/FlightScene.h"
#include "tests/game/ui/UiTest.h"

namespace {

using task_testing::FlightScene;

class LetterCountTaskTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        // The language is set before LanguageManager is reset, so that a manager made after this
        // works in English, which the expected texts rely on.
        engine::Device::instance().setLanguageOverride("en");
        UiTest::SetUp();
        LanguageManager::resetInstance();
        scene = FlightScene::create();
        director().runWithScene(scene);
        GamePlayManager::getInstance()->gameScene = scene;
        task = LetterCountTask::create();
        task->setTaskType(TaskType::LetterCount);
        scene->bar->addChild(task->taskInfoNode);
        step(0);
    }

    void TearDown() override {
        task.reset();
        GamePlayManager::getInstance()->gameScene = nullptr;
        UiTest::TearDown();
        LanguageManager::resetInstance();
        engine::Device::instance().setLanguageOverride("");
    }

    // The word's tiles on the bottom row of the board.
    std::vector<LetterNode*> tilesFor(const std::string& word) {
        // The number of tiles so far serves as the column, so the first stands at x = -85 and the
        // fifth at 51. Splitting by UTF-8 letter gives one tile for each Cyrillic letter as well.
        std::vector<LetterNode*> tiles;
        for (const std::string& letter : engine::utf8Split(word)) {
            LetterNode* tile = LetterNode::create();
            tile->setLetter(letter);
            tile->setPosition({-85 + 34.0f * static_cast<float>(tiles.size()), -153});
            scene->board->addChild(tile);
            tiles.push_back(tile);
        }
        return tiles;
    }

    void enter(const std::string& word) { task->entered(word, tilesFor(word)); }

    FlightScene* scene = nullptr;
    engine::RefPtr<LetterCountTask> task;
};

// Each point of difficulty is worth two and a half letters, rounded down: 45 gives 112.5 and so
// 112. 72 reaches the cap of 180 exactly, and 200 would give 500 but stays at 180. The score is
// five per letter asked for, not per letter used.
TEST_F(LetterCountTaskTest, DifficultySetsTheLettersToUseUpToTheCap) {
    struct Case {
        int difficulty;
        int letters;
    };
    for (const Case& c : {Case{40, 100}, Case{45, 112}, Case{71, 177}, Case{72, 180}, Case{200, 180}}) {
        SCOPED_TRACE(c.difficulty);
        task->config(c.difficulty);
        EXPECT_EQ(task->neededLetters, c.letters);
        EXPECT_EQ(task->count, c.letters);
        EXPECT_EQ(task->baseScores(), c.letters * 5);
    }
}

TEST_F(LetterCountTaskTest, EveryWordAddsItsLettersAndTheLastStopsAtZero) {
    task->config(8);
    task->updateInfo();
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "20");

    enter("house");
    EXPECT_EQ(task->usedLetters, 5);
    EXPECT_EQ(task->leftCount(), 15);
    EXPECT_EQ(scene->flights().size(), 5u) << "every tile flies to the icon";
    advance(0.5f, 0.01f);
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "20") << "the number waits for the flight";
    // At 1.6 s the flight of 1 s and the countdown from 20 to 15 of about half a second are both
    // over.
    advance(1.1f, 0.01f);
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "15");

    // 7 and 6 letters bring the count from 5 to 18; counted in bytes these two words alone would
    // add 26.
    enter("кошкаиз");
    enter("звезды");
    EXPECT_EQ(task->usedLetters, 18) << "letters, not bytes";
    EXPECT_FALSE(task->completed());
    // 18 + 5 = 23 passes the 20 needed. usedLetters keeps the surplus, while leftCount stops at 0.
    enter("tacos");
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->leftCount(), 0);
    advance(1.6f, 0.01f);
    EXPECT_FALSE(task->taskInfoNode->countLabel->isVisible());
    EXPECT_TRUE(task->taskInfoNode->doneSprite->isVisible());

    enter("more");
    EXPECT_EQ(task->usedLetters, 23) << "a completed task takes no more words";
    EXPECT_TRUE(scene->flights().empty());

    // A reset clears the progress but keeps the goal set by config.
    task->reset();
    EXPECT_EQ(task->usedLetters, 0);
    EXPECT_FALSE(task->completed());
    EXPECT_EQ(task->neededLetters, 20);
}

TEST_F(LetterCountTaskTest, TheTextNamesTheLettersInTheRightPluralForm) {
    task->config(40);
    EXPECT_EQ(task->taskInfo(), "Use 100 letters");
    // At two and a half letters per point no whole difficulty gives 1, so the singular is reached
    // through the field.
    task->neededLetters = 1;
    EXPECT_EQ(task->taskInfo(), "Use 1 letter");
}

}  // namespace
