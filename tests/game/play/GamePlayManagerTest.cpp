/*
 * Drives the shared GamePlayManager through the life of a level: config composes the stored level,
 * entered words go to tasks, barriers and the limit, getGameResult reports how the level stands,
 * and continueGame or reset carries on from there. Scripted tasks and barriers log their calls and
 * return whatever a test puts in their fields, while a fake scene supplies the letters. The second
 * half covers word hints, which tasks may answer later through a callback, so requests can overlap
 * or outlive the level that was asked. The manager is one object for the whole program, so each
 * test composes its own level before using it.
 */
#include <gtest/gtest.h>

#include "game/barriers/CoverNode.h"
#include "game/play/GamePlayFactory.h"
#include "game/play/LevelRewards.h"
#include "game/words/DatabaseManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using play_testing::BoardLetter;
using play_testing::GameOverTask;
using play_testing::ScriptedBarrier;
using play_testing::ScriptedTask;
using play_testing::SpreadingBarrier;
using T = TaskType;
using B = BarrierType;

class TestCover : public CoverNode {
  public:
    TestCover() = default;
    static TestCover* create() { return engine::createInitialized<TestCover>(); }
};

// A board object that is not a letter tile.
class TestBlock : public GameNode {
  public:
    TestBlock() = default;
};

// The tests below show the numbers in use: 0 when the tasks are completed, 1 when the words run
// out, 3 when too few letters stay usable, and 4 as a report from a task itself.
std::vector<GameResult> results(std::initializer_list<int> values) {
    std::vector<GameResult> list;
    for (int value : values)
        list.push_back(static_cast<GameResult>(value));
    return list;
}

class GamePlayManagerTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        manager()->gameScene = &playScene;
        // Each change of the limit is recorded, so back() is the number of words left as last
        // announced.
        manager()->limitChangedCallback = [this](BaseLimit* limit) { limitValues.push_back(limit->value()); };
    }

    static GamePlayManager* manager() { return GamePlayManager::getInstance(); }

    // Level 13: tasks Pearl and WordsContain, barriers Earth and Trash.
    void composeLevel13(TaskCreator pearl = &ScriptedTask::make,
                        BarrierCreator earth = &ScriptedBarrier::make) {
        connectAllKinds();
        // The special creators are set after connectAllKinds so that they replace the ones it
        // registers. The level must be stored before config, which reads it to decide what to
        // compose.
        taskTypeSetCreator(T::Pearl, pearl);
        barrierTypeSetCreator(B::Earth, earth);
        setLevel(13);
        manager()->config(1);
        // The call log is attached after config, so calls made while composing are not in it.
        for (BaseTask* task : manager()->getTasks())
            static_cast<ScriptedTask*>(task)->calls = &calls;
        for (BaseBarrier* barrier : manager()->getBarriers())
            static_cast<ScriptedBarrier*>(barrier)->calls = &calls;
        // Only what the level does from here on is looked at (a dictionary opened by the first level reports
        // its language).
        engine::AnalyticsPlugin::instance().clearRecords();
    }

    // The cast is unchecked: it holds only while the creators in use make ScriptedTask or a class
    // derived from it.
    ScriptedTask* task(size_t index) { return static_cast<ScriptedTask*>(manager()->getTasks()[index]); }
    ScriptedBarrier* barrier(size_t index) {
        return static_cast<ScriptedBarrier*>(manager()->getBarriers()[index]);
    }

    // Makes one fresh letter for each character. These letters are not added to playScene, so
    // entering a word leaves the usable letters of the board as they were.
    void enterWord(const std::string& word) {
        std::vector<LetterNode*> letters;
        for (char c : word)
            letters.push_back(BoardLetter::create(std::string(1, c)));
        manager()->entered(word, letters);
    }

    play_testing::FakePlayScene playScene;
    std::vector<std::string> calls;
    std::vector<int> limitValues;
};

TEST_F(GamePlayManagerTest, ConfigComposesTheStoredLevelAndRefillsTheFreeCells) {
    // A leftover from an earlier level: config must replace it with the indexes 0 to 59, not add
    // to it.
    manager()->freePositions = {3};
    composeLevel13();
    ASSERT_EQ(manager()->getTasks().size(), 2u);
    EXPECT_EQ(manager()->getTasks()[0]->getTaskType(), T::Pearl);
    EXPECT_EQ(manager()->getTasks()[1]->getTaskType(), T::WordsContain);
    ASSERT_EQ(manager()->getBarriers().size(), 2u);
    EXPECT_EQ(manager()->freePositions.size(), 60u);
    EXPECT_EQ(manager()->freePositions.front(), 0);
    EXPECT_EQ(manager()->freePositions.back(), 59);
    // One entry means config announced the new limit exactly once.
    EXPECT_EQ(limitValues, std::vector<int>{20});
    EXPECT_EQ(manager()->limitIconTextureName(), TextureName::limitWordCount);
    EXPECT_EQ(manager()->increaseLimitPrice(), 20);

    // The manager keeps its own reference to what it composed.
    engine::AutoreleasePool::current().drain();
    // Draining the pool drops the temporary references, so a count of 1 is the manager's own. Had
    // it kept none, the task would be gone by now.
    EXPECT_EQ(manager()->getTasks()[0]->referenceCount(), 1u);
}

TEST_F(GamePlayManagerTest, AWordGoesToTasksThenBarriersThenFreesUncoveredThenCounts) {
    composeLevel13();
    LetterNode* covered = BoardLetter::create("z");
    // Stands for an object whose cover was destroyed during the word: still locked and waiting in
    // the queue until the manager has handled the word.
    covered->lockState = 1;
    manager()->uncoveredNodes.push_back(covered);
    enterWord("cat");
    EXPECT_EQ(calls, (std::vector<std::string>{"taskPearl entered cat", "taskWordsContain entered cat",
                                               "barrierEarth update", "barrierTrash update"}));
    EXPECT_EQ(covered->lockState, 0);
    EXPECT_TRUE(manager()->uncoveredNodes.empty());
    EXPECT_EQ(limitValues.back(), 19);
}

TEST_F(GamePlayManagerTest, ResultsForWinLimitAndCoveredLetters) {
    composeLevel13();
    EXPECT_TRUE(manager()->getGameResult().empty());

    // The last word completes the last task and uses up the last word: won.
    task(0)->done = true;
    // These words leave 1 of the 20. The next word then uses up the limit and completes the last
    // task at the same time.
    for (int i = 0; i < 19; ++i)
        enterWord("tic");
    EXPECT_TRUE(manager()->getGameResult().empty());
    task(1)->completesOnWord = true;
    enterWord("tac");
    // Both results are reported, the limit before the win, so a caller looking only at the first
    // entry would miss that the level was won.
    EXPECT_EQ(manager()->getGameResult(), results({1, 0}));
}

TEST_F(GamePlayManagerTest, AllLettersCoveredOnlyWithThreeUsableLettersAndASpreadComing) {
    composeLevel13(&ScriptedTask::make, &SpreadingBarrier::make);
    auto* spreading = dynamic_cast<SpreadingBarrier*>(manager()->getBarriers()[0]);
    ASSERT_NE(spreading, nullptr);
    // Four usable letters are one too many for the result, even though the barrier is about to
    // spread. Removing one brings the count to three.
    for (int i = 0; i < 4; ++i)
        playScene.letters.push_back(BoardLetter::create("a"));
    enterWord("bee");
    EXPECT_TRUE(manager()->getGameResult().empty());

    playScene.letters.pop_back();
    enterWord("bee");
    EXPECT_EQ(manager()->getGameResult(), results({3}));
    manager()->continueGame();

    // Still three letters, but with no spread coming they are not reported as covered.
    spreading->spreadFlag = false;
    enterWord("bee");
    EXPECT_TRUE(manager()->getGameResult().empty());
}

TEST_F(GamePlayManagerTest, AContinueAfterAllLettersCoveredFreesLettersWhereverTheSpreadCoversLie) {
    composeLevel13(&ScriptedTask::make, &SpreadingBarrier::make);
    auto* spreading = dynamic_cast<SpreadingBarrier*>(manager()->getBarriers()[0]);
    ASSERT_NE(spreading, nullptr);
    std::vector<engine::RefPtr<GameNode>> held;
    // Keeps a reference so the node outlives the autorelease pool, and enters it in the board
    // under the same cell as its gamePos, because getNode looks it up by column and row.
    const auto put = [&](GameNode* node, int column, int row) {
        held.emplace_back(node);
        node->gamePos = {static_cast<float>(column), static_cast<float>(row)};
        playScene.board[{column, row}] = node;
    };
    // Adds the cover as a child and copies its lockKind to the object, so the child and the lock
    // state agree.
    const auto cover = [&](GameNode* object) {
        TestCover* laid = TestCover::create();
        held.emplace_back(laid);
        object->addChild(laid);
        object->lockState = laid->lockKind;
        return laid;
    };
    // Ten letters, seven of them under covers laid with the level; the six spread covers lie on blocks.
    for (int i = 0; i < 10; ++i) {
        BoardLetter* letter = BoardLetter::create("a");
        put(letter, i % 6, i / 6);
        playScene.letters.push_back(letter);
        if (i >= 3)
            cover(letter);
    }
    for (int column = 0; column < 6; ++column) {
        auto* block = engine::createInitialized<TestBlock>();
        put(block, column, 2);
        spreading->addedCovers.push_back(cover(block));
    }
    enterWord("bee");
    ASSERT_EQ(manager()->getGameResult(), results({3}));
    manager()->continueGame();
    // Three letters were free, so at least three of the seven covered ones must have been opened.
    // The covers added by the spread lie on blocks, and removing those would not have given a
    // single letter.
    EXPECT_GE(playScene.usableLetters().size(), 6u);
    for (int column = 0; column < 6; ++column)
        EXPECT_NE(playScene.getNode(column, 2)->lockState, 0) << "only letters are freed";
    // The references in held end with this test while the barrier may live on in the manager, so
    // its list is emptied first.
    spreading->addedCovers.clear();
}

TEST_F(GamePlayManagerTest, AskingTwiceForOneWordCountsNothingTwice) {
    composeLevel13(&GameOverTask::make);
    auto* squid = dynamic_cast<GameOverTask*>(manager()->getTasks()[0]);
    ASSERT_NE(squid, nullptr);
    squid->reporting = results({4});
    enterWord("cat");
    EXPECT_EQ(manager()->getGameResult(), results({4}));
    // The second question gives the stored answer for the same word. Counting the report twice
    // would show up below as two continues.
    EXPECT_EQ(manager()->getGameResult(), results({4}));
    manager()->continueGame();
    EXPECT_EQ(squid->continues, 1);
    EXPECT_TRUE(manager()->getGameResult().empty());

    // A later word asks afresh.
    squid->reporting = results({4});
    enterWord("dog");
    EXPECT_EQ(manager()->getGameResult(), results({4}));
    // A new attempt forgets who reported.
    manager()->reset();
    manager()->continueGame();
    EXPECT_EQ(squid->continues, 1);
}

TEST_F(GamePlayManagerTest, ContinueAfterTheLimitGivesFiveWordsAndLeavesOthersAlone) {
    composeLevel13(&GameOverTask::make);
    auto* squid = dynamic_cast<GameOverTask*>(manager()->getTasks()[0]);
    // Twenty words use up the whole limit of level 13.
    for (int i = 0; i < 20; ++i)
        enterWord("cat");
    EXPECT_EQ(manager()->getGameResult(), results({1}));
    manager()->continueGame();
    EXPECT_EQ(limitValues.back(), 5);
    // A continue goes to the task only if the task reported the result. Here the limit did, so the
    // limit alone gets its five words.
    EXPECT_EQ(squid->continues, 0);
}

TEST_F(GamePlayManagerTest, ContinuePricesRiseWithPaidContinuesAndResetStartsOver) {
    composeLevel13();
    EXPECT_EQ(manager()->increaseLimitPrice(), 20);
    // The price follows the multiplier: one step up takes it from 20 to 40, and reset takes it
    // back to 20.
    ++manager()->increaseLimitMultiplier;
    EXPECT_EQ(manager()->increaseLimitPrice(), 40);
    calls.clear();
    manager()->reset();
    EXPECT_EQ(manager()->increaseLimitPrice(), 20);
    // Tasks refresh their info only after every task and barrier has been reset, so no task shows
    // values from a half-reset level.
    EXPECT_EQ(calls, (std::vector<std::string>{"taskPearl reset", "taskWordsContain reset",
                                               "barrierEarth reset", "barrierTrash reset",
                                               "taskPearl updateInfo", "taskWordsContain updateInfo"}));
    EXPECT_EQ(limitValues.back(), 20);
}

TEST_F(GamePlayManagerTest, ScoresWithTheCoinsSetBonus) {
    composeLevel13();
    task(0)->scores = 60;
    task(1)->scores = 40;
    for (int i = 0; i < 15; ++i)
        enterWord("cat");
    // Base is the sum of the task scores, 60 + 40. After 15 of 20 words there are 5 left, and the
    // bonus is 25.
    LevelScores plain = manager()->getScores();
    EXPECT_EQ(plain.base, 100);
    EXPECT_EQ(plain.bonus, 25);
    EXPECT_TRUE(events().empty());
    // The scene adds 4 points per letter of every accepted word on top.
    plain.bonus += enteredWordsBonus({"cat", "tacos", "acts"});
    // The words have 3 + 5 + 4 = 12 letters, which gives 48 points.
    EXPECT_EQ(plain.bonus, 25 + 48);
    EXPECT_EQ(plain.getAllScores(), 173);

    progress.bonuses[SetBonusType::COINS] = 0.5f;
    LevelScores boosted = manager()->getScores();
    EXPECT_EQ(boosted.base, 100);
    // The set bonus of 0.5 adds half of the base to the bonus: 25 + 50 = 75. The base itself is
    // unchanged, and the boost is reported in one event, which the call without a set bonus did
    // not send.
    EXPECT_EQ(boosted.bonus, 75);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].label, "coins");
}

TEST_F(GamePlayManagerTest, FitTaskInfoAndAlertDelay) {
    composeLevel13();
    task(0)->info = "pearls";
    task(1)->info = "words";
    EXPECT_EQ(manager()->taskInfo(), "pearls|words");
    EXPECT_FALSE(manager()->fit("cat"));
    task(1)->fits = true;
    EXPECT_TRUE(manager()->fit("cat"));
    task(1)->done = true;
    // A finished task is no longer asked, so the word stops fitting although the task's fits flag
    // is still set. The level is not complete, because the first task is still open.
    EXPECT_FALSE(manager()->fit("cat"));
    EXPECT_FALSE(manager()->completed());
    EXPECT_EQ(manager()->baseScores(), 0);

    // The delay is the largest of 0.5, the argument and the delays of the tasks, so 0.2 is raised
    // to 0.5 and 0.8 stays.
    EXPECT_FLOAT_EQ(manager()->gameResultAlertDelay(0.2f), 0.5f);
    EXPECT_FLOAT_EQ(manager()->gameResultAlertDelay(0.8f), 0.8f);
    task(1)->alertDelay = 1.5f;
    // The second task is already done here, and its 1.5 still counts: unlike fit, the delay takes
    // finished tasks into account.
    EXPECT_FLOAT_EQ(manager()->gameResultAlertDelay(0.8f), 1.5f);
    EXPECT_EQ(manager()->needLetter(), "");
}

TEST_F(GamePlayManagerTest, TheDictionaryPrefersTheFormARunningTaskWants) {
    LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
    DatabaseManager::getInstance()->setupLanguage();
    ASSERT_TRUE(DatabaseManager::getInstance()->isOpen());
    composeLevel13();
    EXPECT_EQ(DatabaseManager::getInstance()->checkWord("c*t"), "cat");
    // Both words match the pattern, so the task's wish decides between them. With no wish the
    // dictionary answers cat.
    task(1)->fitWords = {"cot"};
    EXPECT_EQ(DatabaseManager::getInstance()->checkWord("c*t"), "cot");
    // A finished task wants nothing.
    task(1)->done = true;
    EXPECT_EQ(DatabaseManager::getInstance()->checkWord("c*t"), "cat");
}

TEST_F(GamePlayManagerTest, WithoutTasksTheLevelCountsAsWon) {
    setLevel(13);
    // No creators are registered in this test, so each task kind of the level is left out. With no
    // unfinished task to find, the level counts as completed.
    manager()->config(1);
    EXPECT_TRUE(manager()->getTasks().empty());
    EXPECT_TRUE(manager()->completed());
    EXPECT_EQ(manager()->getGameResult(), results({0}));
}

TEST_F(GamePlayManagerTest, TipPositionsOfTasksAndOfActiveBarrierObjects) {
    composeLevel13();
    task(0)->cells = {{1, 2}, {3, 4}};
    EXPECT_EQ(manager()->getTipsPositionsForTaskType(T::Pearl), (std::vector<GamePos>{{1, 2}, {3, 4}}));
    EXPECT_TRUE(manager()->getTipsPositionsForTaskType(T::Boss).empty());

    auto* block = TestCover::create();
    block->retain();
    block->gamePos = {2, 3};
    auto* locked = TestCover::create();
    locked->retain();
    locked->gamePos = {4, 4};
    locked->lockState = 1;
    barrier(1)->nodes = {block, locked};
    // Neither object is in a scene yet, so neither is active and no cell is offered.
    EXPECT_TRUE(manager()->getTipsPositionsForBarrierType(B::Trash).empty());
    scene->addChild(block);
    scene->addChild(locked);
    // Being in the scene is not enough: the object at {4, 4} has a lock and is left out.
    EXPECT_EQ(manager()->getTipsPositionsForBarrierType(B::Trash), (std::vector<GamePos>{{2, 3}}));
    EXPECT_TRUE(manager()->getTipsPositionsForBarrierType(B::Wall).empty());
}

TEST_F(GamePlayManagerTest, EraseLetsGoOfTheLevel) {
    composeLevel13();
    engine::RefPtr<BaseTask> kept(manager()->getTasks()[0]);
    engine::AutoreleasePool::current().drain();
    // Once the pool is drained, two references remain: the manager's and the one in kept. After
    // erase only kept holds the task.
    EXPECT_EQ(kept->referenceCount(), 2u);
    manager()->erase();
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_TRUE(manager()->getTasks().empty());
    EXPECT_EQ(manager()->gameScene, nullptr);
    EXPECT_EQ(manager()->limitIconTextureName(), TextureName::none);
}

// Word hints.

class WordHintsTest : public GamePlayManagerTest {
  protected:
    std::vector<std::string> ask() {
        // The marker tells an empty answer from no answer at all: it survives if the callback is
        // not called. The lambda writes to a local variable, so this helper suits only tasks that
        // answer before getWordHints returns.
        std::vector<std::string> answer{"<none>"};
        manager()->getWordHints({}, [&answer](const std::vector<std::string>& words) { answer = words; });
        return answer;
    }
    void connectTask(T kind) { taskTypeSetCreator(kind, &ScriptedTask::make); }
};

TEST_F(WordHintsTest, TheHigherPriorityListIsTheBaseOfTheIntersection) {
    // Level 13's tasks are Pearl (hint priority 0) and WordsContain (100).
    composeLevel13();
    // Only act is in both lists, so it is the whole answer.
    task(0)->hintWords = {"cat", "act"};
    task(1)->hintWords = {"act", "tac"};
    EXPECT_EQ(ask(), std::vector<std::string>{"act"});

    // Disjoint lists: the higher-priority list stands.
    task(0)->hintWords = {"dog"};
    task(1)->hintWords = {"cat"};
    EXPECT_EQ(ask(), std::vector<std::string>{"cat"});
}

TEST_F(WordHintsTest, ASingleListIsFilteredToTheLongestWordsInItsOwnOrder) {
    composeLevel13();
    task(1)->hintWords = {"tacos", "cat", "acts", "tacos"};
    // Next to a word of five letters the one of three is dropped and the one of four stays. Order
    // and the repeated tacos are kept, so the filter neither sorts nor removes duplicates.
    EXPECT_EQ(ask(), (std::vector<std::string>{"tacos", "acts", "tacos"}));
    task(1)->hintWords = {"cat", "acts", "at"};
    // Here the longest word has four letters and nothing is dropped, not even the word of two.
    EXPECT_EQ(ask(), (std::vector<std::string>{"cat", "acts", "at"}));
}

TEST_F(WordHintsTest, AnExactLengthTaskKeepsEveryLength) {
    // Level 50: Trash and WordsExactLength.
    connectAllKinds();
    setLevel(50);
    manager()->config(1);
    ASSERT_EQ(manager()->getTasks()[1]->getTaskType(), T::WordsExactLength);
    task(1)->hintWords = {"tacos", "cat"};
    EXPECT_EQ(ask(), (std::vector<std::string>{"tacos", "cat"}));
    // Once the exact-length task is done, its say no longer counts.
    task(1)->done = true;
    // The same words now come from the other task, and the usual length filter applies again and
    // drops cat.
    task(0)->hintWords = {"tacos", "cat"};
    EXPECT_EQ(ask(), std::vector<std::string>{"tacos"});
}

TEST_F(WordHintsTest, BarriersAnswerWhenNoTaskDoesAndNothingIsAnEmptyAnswer) {
    composeLevel13();
    barrier(0)->hintWords = {"sea", "eat"};
    barrier(1)->hintWords = {"eat"};
    // The lists of the barriers are intersected like those of tasks, and eat is the one word in
    // both.
    EXPECT_EQ(ask(), std::vector<std::string>{"eat"});

    barrier(0)->hintWords.clear();
    barrier(1)->hintWords.clear();
    EXPECT_TRUE(ask().empty());

    // Level 4 has no barriers.
    setLevel(4);
    manager()->config(1);
    // With neither task words nor barriers to ask, the callback must still be called, or ask would
    // return its marker.
    EXPECT_TRUE(ask().empty());
}

TEST_F(WordHintsTest, NoUnfinishedTaskIsReportedAndAnsweredEmpty) {
    composeLevel13();
    task(0)->done = true;
    task(1)->done = true;
    // The callback is called even in this case, so a caller waiting for hints is not left hanging.
    // The event is sent in addition.
    EXPECT_TRUE(ask().empty());
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].category, "ImpossibleError");
    EXPECT_EQ(events()[0].action, "GamePlayManager::getWordHints");
    EXPECT_EQ(events()[0].label, "backgroundTaskCounter == 0");
}

TEST_F(WordHintsTest, OverlappingCollectionsKeepTheirOwnCounts) {
    composeLevel13();
    // With answerAtOnce off, a task keeps each request until answerHints is called with the index
    // of that request.
    task(0)->answerAtOnce = false;
    task(1)->answerAtOnce = false;
    std::vector<std::vector<std::string>> answers;
    const auto record = [&answers](const std::vector<std::string>& words) { answers.push_back(words); };
    manager()->getWordHints({}, record);
    manager()->getWordHints({}, record);
    task(0)->hintWords = {"cat", "act"};
    task(1)->hintWords = {"act"};
    // The first task answers both requests, yet nothing is delivered, because each request also
    // waits for the second task. A counter shared between requests would reach two here and answer
    // too early.
    task(0)->answerHints(0);
    task(0)->answerHints(1);
    EXPECT_TRUE(answers.empty());
    task(1)->answerHints(1);
    task(1)->answerHints(0);
    // The second task answers in reverse order, and each request still finishes once with its own
    // intersection of the two lists.
    EXPECT_EQ(answers, (std::vector<std::vector<std::string>>{{"act"}, {"act"}}));
}

TEST_F(WordHintsTest, ALateAnswerAfterARestartAnswersOnceWithNoWords) {
    composeLevel13();
    task(0)->answerAtOnce = false;
    task(1)->answerAtOnce = false;
    std::vector<std::vector<std::string>> answers;
    const auto record = [&answers](const std::vector<std::string>& words) { answers.push_back(words); };
    manager()->getWordHints({}, record);
    // These references keep the old tasks alive, since config replaces the manager's tasks and the
    // late answers come from the old ones.
    engine::RefPtr<ScriptedTask> first(task(0));
    engine::RefPtr<ScriptedTask> second(task(1));
    first->hintWords = {"cat"};
    second->hintWords = {"cat"};
    manager()->config(1);
    first->answerHints(0);
    second->answerHints(0);
    // The outer list holds one empty list: the callback ran once although two tasks answered, and
    // their word cat was discarded.
    EXPECT_EQ(answers, (std::vector<std::vector<std::string>>{{}}))
        << "the words belong to no board any more";

    task(1)->answerAtOnce = false;
    manager()->getWordHints({}, record);
    // Unlike config, reset keeps the same task objects, and a request made before it must still
    // end with an empty answer.
    manager()->reset();
    task(1)->answerHints(0);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers.back().empty());
}

TEST_F(WordHintsTest, HintCellsOfUnfinishedTasksThenAllBarriers) {
    composeLevel13();
    task(0)->hintCells = {{1, 1}};
    task(1)->hintCells = {{2, 2}, {1, 1}};
    std::vector<GamePos> cells = manager()->getHintGamePositions("cat");
    // Sorting makes the comparison independent of the order in which cells are collected.
    // Comparing x alone is enough, because the two cells with equal x are identical.
    std::sort(cells.begin(), cells.end(), [](GamePos a, GamePos b) { return a.x < b.x; });
    EXPECT_EQ(cells, (std::vector<GamePos>{{1, 1}, {1, 1}, {2, 2}}));
    // The finished task no longer adds its cells. Before that, {1, 1} was listed twice, so cells
    // named by two tasks are not merged.
    task(1)->done = true;
    EXPECT_EQ(manager()->getHintGamePositions("cat"), (std::vector<GamePos>{{1, 1}}));
}

}  // namespace
