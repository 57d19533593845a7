/*
 * Plays words against CollectNodeTask through a small subclass and checks which objects lose
 * armour, which are destroyed, and what the player sees and hears. A test configures objects,
 * places them on the shared board, then hands letter tiles to entered(), which works out
 * neighbours from the tiles' cells. Objects log their hits and the task logs its destroy flights,
 * so one word can be followed from tile to widget. The hint tests add a real dictionary and a
 * background search, whose answer arrives only while the main-thread queue is drained.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/play/HintManager.h"
#include "game/tasks/CollectNodeTask.h"
#include "game/tasks/TaskInfoNode.h"
#include "game/words/DatabaseManager.h"
#include "game/words/LanguageManager.h"
#include "tests/game/tasks/objects/ObjectTaskTestSupport.h"

namespace {

using object_task_testing::RecordingObject;

// The collecting base with plain objects; it records the flights it is asked for.
class PlainCollectTask : public CollectNodeTask {
  public:
    PlainCollectTask() = default;
    static BaseTask* create() { return engine::createInitialized<PlainCollectTask>(); }

    void config(int difficulty) override {}
    std::string taskInfo() override { return {}; }
    engine::Node* createTaskIcon() override { return BaseNode::create(); }
    bool appearAfterSetup() override { return true; }
    GameNode* createNode() override {
        RecordingObject* node = RecordingObject::create();
        node->owner = this;
        return node;
    }
    int scoreMul() override { return 15; }
    // The list is logged before the base runs, so even an empty flight leaves an entry. Forwarding
    // keeps the base's animation, which later lowers the number in the widget.
    void animateDestroyFor(const std::vector<GameNode*>& nodes) override {
        flights.push_back(nodes);
        CollectNodeTask::animateDestroyFor(nodes);
    }

    std::vector<std::vector<GameNode*>> flights;
};

class CollectNodeTaskTest : public object_task_testing::ObjectTaskTest {
  protected:
    // Objects of the armour on the cells, placed on the board.
    PlainCollectTask* taskOnBoard(int armor, const std::vector<GamePos>& cells) {
        auto* task = makeTask<PlainCollectTask>();
        // The one-argument config() above hides the base overloads, so the call must name
        // GameNodeTask. The objects it makes are only queued; placing them below is what lets a
        // word hit them.
        task->GameNodeTask::config(armor, cells);
        for (GameNode* node : task->nodes)
            board->place(node, node->gamePos);
        return task;
    }
    // Tiles stay on the board after the word, and placing one on an occupied cell takes the old
    // object off.
    std::vector<LetterNode*> tiles(const std::vector<GamePos>& cells) {
        std::vector<LetterNode*> letters;
        for (GamePos cell : cells)
            letters.push_back(board->placeLetter(cell, "a"));
        return letters;
    }
    static RecordingObject* object(PlainCollectTask* task, size_t i) {
        return static_cast<RecordingObject*>(task->nodes[i]);
    }
    // Counts hits since the previous playedSounds() call, because reading the log empties it.
    // Tests therefore call playedSounds() once beforehand to discard sounds from the setup.
    int hitSounds() {
        int n = 0;
        for (const std::string& file : playedSounds())
            n += file.find("task_common_hit") != std::string::npos ? 1 : 0;
        return n;
    }
};

// With armour 4, three neighbouring tiles arrive as a single hit(3) and leave 1. In the second
// word only {2, 3} touches the object, {2, 4} being two rows up, so hit(1) finishes it.
TEST_F(CollectNodeTaskTest, EveryTileBesideAnObjectIsOneHitGivenInOneCall) {
    PlainCollectTask* task = taskOnBoard(4, {{2, 2}});
    // The widget was made before the objects existed; without this refresh it would not show 1
    // before the drop.
    task->updateInfo();
    playedSounds();
    // Left, right and below the object; the fourth tile is only diagonal.
    task->entered("word", tiles({{1, 2}, {3, 2}, {2, 1}, {3, 3}}));
    EXPECT_EQ(object(task, 0)->hitCalls, std::vector<int>{3});
    EXPECT_FALSE(object(task, 0)->destroyed());
    EXPECT_EQ(hitSounds(), 1);
    ASSERT_EQ(task->flights.size(), 1u);
    EXPECT_TRUE(task->flights[0].empty());

    task->entered("word", tiles({{2, 3}, {2, 4}}));
    EXPECT_EQ(object(task, 0)->hitCalls, (std::vector<int>{3, 1}));
    EXPECT_TRUE(object(task, 0)->destroyed());
    EXPECT_EQ(task->flights.back(), std::vector<GameNode*>{object(task, 0)});
    EXPECT_EQ(task->leftCount(), 0);
    // The widget shows the drop when the flight has reached the icon.
    EXPECT_EQ(task->taskInfoNode->leftCount, 1);
    run(1.05f);
    EXPECT_EQ(task->taskInfoNode->leftCount, 0);

    // Nothing more happens to a finished task.
    task->entered("word", tiles({{1, 2}}));
    EXPECT_EQ(object(task, 0)->hitCalls.size(), 2u);
    EXPECT_EQ(task->flights.size(), 2u);
    // The first word's sound was already read above, so this one belongs to the second word and
    // the third added none.
    EXPECT_EQ(hitSounds(), 1);
}

// Tile {2, 5} touches {1, 5} and {3, 5}, while {2, 6} is diagonal to both, so each takes one hit
// and both leave in one flight, in list order. A word that touches nothing still asks for a
// flight, with an empty list.
TEST_F(CollectNodeTaskTest, ATileBetweenTwoObjectsHitsBothAndAWordBesideNoneIsSilent) {
    PlainCollectTask* task = taskOnBoard(1, {{1, 5}, {3, 5}, {5, 0}});
    playedSounds();
    task->entered("word", tiles({{0, 9}}));
    EXPECT_EQ(hitSounds(), 0);
    EXPECT_EQ(task->flights.size(), 1u);

    task->entered("word", tiles({{2, 5}, {2, 6}}));
    EXPECT_EQ(object(task, 0)->hitCalls, std::vector<int>{1});
    EXPECT_EQ(object(task, 1)->hitCalls, std::vector<int>{1});
    EXPECT_TRUE(object(task, 2)->hitCalls.empty());
    EXPECT_EQ(task->flights.back(), (std::vector<GameNode*>{object(task, 0), object(task, 1)}));
    EXPECT_EQ(hitSounds(), 1);
}

// The armour is the largest 32-bit int, so one hit cannot use it up: the object stays, yet the
// word counts as a hit for the sound.
TEST_F(CollectNodeTaskTest, AnObjectThatIgnoresItsHitStillMakesTheWordAHit) {
    PlainCollectTask* task = taskOnBoard(2147483647, {{0, 0}});
    playedSounds();
    task->entered("word", tiles({{0, 1}}));
    EXPECT_EQ(hitSounds(), 1);
    EXPECT_EQ(task->leftCount(), 1);
}

TEST_F(CollectNodeTaskTest, ACoveredOrQueuedObjectTakesNoHitButACoveredOneStillGuidesHints) {
    PlainCollectTask* task = taskOnBoard(3, {{0, 0}, {2, 0}});
    object(task, 0)->lockState = 1;
    // This second config() appends to the list, so the new object has index 2. It is not placed,
    // so the tile at {3, 4} touches its cell without hitting it.
    task->GameNodeTask::config(3, std::vector<GamePos>{{3, 3}});
    playedSounds();
    task->entered("word", tiles({{0, 1}, {3, 4}}));
    EXPECT_TRUE(object(task, 0)->hitCalls.empty());
    EXPECT_TRUE(object(task, 2)->hitCalls.empty());
    EXPECT_EQ(hitSounds(), 0);

    // Left, right, below, above of each object on the board, inside the board, each cell once; the queued
    // object has none.
    EXPECT_EQ(task->getHintGamePositions("any"), (std::vector<GamePos>{{1, 0}, {0, 1}, {3, 0}, {2, 1}}));
}

// The rows fit min + (max - min) * level / 5000, cut to a whole number and capped at max. For 3 to
// 10 at level 2500 that is 3 + 3.5, giving 6; for 1 to 3 at level 2499 it is just under 2, giving
// 1. The result is also stored in armor.
TEST_F(CollectNodeTaskTest, ArmourGrowsWithTheLevelUpToTheHardestLevel) {
    const struct {
        int minArmor;
        int maxArmor;
        int level;
        int armor;
    } cases[] = {{1, 3, 1, 1},    {1, 3, 2499, 1}, {1, 3, 2500, 2},  {1, 3, 4999, 2},  {1, 3, 5000, 3},
                 {1, 3, 9000, 3}, {3, 10, 1, 3},   {3, 10, 2500, 6}, {3, 10, 5000, 10}};
    PlainCollectTask* task = makeTask<PlainCollectTask>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minArmor << "-" << c.maxArmor << " at level " << c.level);
        setLevel(c.level);
        EXPECT_EQ(task->calcArmor(c.minArmor, c.maxArmor), c.armor);
        EXPECT_EQ(task->armor, c.armor);
    }
}

// Word hints search the built English dictionary on a worker thread.
class CollectHintsTest : public CollectNodeTaskTest {
  protected:
    void SetUp() override {
        CollectNodeTaskTest::SetUp();
        HintManager::resetInstance();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        DatabaseManager::getInstance()->setWalkerSource({}, {});
        DatabaseManager::getInstance()->setupLanguage();
        // A fatal failure here makes the test body be skipped, so no search runs without a
        // dictionary.
        ASSERT_TRUE(DatabaseManager::getInstance()->isOpen());
    }
    void TearDown() override {
        // Reset comes first, while the board and tasks that a search was started for still exist;
        // the base teardown then releases them.
        HintManager::resetInstance();
        CollectNodeTaskTest::TearDown();
    }

    // Drains the main-thread queue until the answer came or ten seconds have passed.
    static bool drainUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
        // Asked once more after the loop, so an answer delivered by the last drain counts even if
        // the time ran out meanwhile.
        return condition();
    }
};

TEST_F(CollectHintsTest, HintWordsContainALetterBesideAnObject) {
    PlainCollectTask* task = taskOnBoard(2, {{0, 0}});
    board->placeLetter({1, 0}, "q");
    board->placeLetter({0, 1}, "u");
    // These nine fill row 2 and the first three cells of row 3, none of them beside the object at
    // {0, 0}. Only q and u touch it, so each hint must use one of the two.
    const std::string rest = "ieatrsnol";
    for (size_t i = 0; i < rest.size(); ++i)
        board->placeLetter({static_cast<float>(i % 6), static_cast<float>(2 + i / 6)}, rest.substr(i, 1));

    std::vector<std::string> words;
    bool answered = false;
    task->getWordHints(board->usableLetters(), [&](const std::vector<std::string>& found) {
        words = found;
        answered = true;
    });
    ASSERT_TRUE(drainUntil([&] { return answered; }));
    // Without this check an empty answer would pass the loop below untested.
    ASSERT_FALSE(words.empty());
    for (const std::string& word : words) {
        EXPECT_TRUE(word.find('q') != std::string::npos || word.find('u') != std::string::npos) << word;
    }
}

// The letter at {1, 0} touches only the covered object, and {3, 3} touches neither. The callback
// must run inside getWordHints() itself, as nothing drains the queue here.
TEST_F(CollectHintsTest, NoLetterBesideAFreeObjectAnswersAtOnceWithNothing) {
    PlainCollectTask* task = taskOnBoard(2, {{0, 0}, {5, 5}});
    object(task, 0)->lockState = 1;
    board->placeLetter({1, 0}, "a");
    board->placeLetter({3, 3}, "t");
    int answers = 0;
    // Starts filled so that an empty list afterwards proves the callback wrote it.
    std::vector<std::string> words{"x"};
    task->getWordHints(board->usableLetters(), [&](const std::vector<std::string>& found) {
        words = found;
        ++answers;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(HintManager::getInstance()->getRunningSearches(), 0);
}

}  // namespace
