/*
 * Exercises the two word tasks that ask for a number of words of a minimum or an exact length. A
 * difficulty passed to config becomes a word count and a length, which the icon shows; entered
 * then counts a word that fits and sends copies of its tiles flying, and the widget's number drops
 * when they land. The tests therefore call config before they enter words, and advance the scene's
 * time to see a flight end. Both kinds can be handled as WordsMinLengthTask, which the
 * exact-length task casts to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/StringUtils.h"
#include "game/barriers/LetterBombNode.h"
#include "game/tasks/words/WordsExactLengthTask.h"
#include "game/tasks/words/WordsMinLengthTask.h"
#include "tests/game/tasks/words/WordTaskTestSupport.h"

namespace {

using words_tasks_testing::WordTaskTest;

// Derives straight from GameNode, so it is neither a letter tile nor a bomb and stands for the
// objects that destroyAnimationNode must answer with null.
class PlainObject : public GameNode {
  public:
    PlainObject() = default;
};

class WordsCountTasksTest : public WordTaskTest {
  protected:
    // Reads each number label whether it is visible or not, which keeps the indexes equal to the
    // tile positions: in both length icons the number tiles are at 0 and 2, with dots between
    // them.
    static std::vector<std::string> iconReading(const TaskWordsInfoNode& icon) {
        std::vector<std::string> numbers;
        for (TaskWordsLetterNode* tile : icon.letterNodes)
            numbers.push_back(tile->numberLabel->getString());
        return numbers;
    }
};

TEST_F(WordsCountTasksTest, DifficultySetsTheWordCountAndTheLengthShownOnTheIcon) {
    // The rows sit on both sides of each change: the count goes from 12 to 13 between 36 and 37,
    // and the length from 4 to 5 between 37 and 38. At 42 both rise together, to 15 words of 6
    // letters, and the rows for 45 and 55 have the same values.
    const struct {
        int difficulty;
        int words;
        int length;
    } cases[] = {
        {0, 12, 4},  {36, 12, 4}, {37, 13, 4}, {38, 13, 5}, {39, 14, 5},
        {41, 14, 5}, {42, 15, 6}, {45, 15, 6}, {55, 15, 6},
    };
    for (TaskType kind : {TaskType::WordsMinLength, TaskType::WordsExactLength}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " at " + std::to_string(c.difficulty));
            auto task = makeTask<WordsMinLengthTask>(kind);
            ASSERT_TRUE(task);
            ASSERT_TRUE(task->icon);
            EXPECT_EQ(task->taskInfoNode->infoNode, task->icon.get()) << "the widget shows the kept icon";
            EXPECT_TRUE(task->taskInfoNode->delayDecrease);
            EXPECT_EQ(iconReading(*task->icon)[2], "0") << "no length before config";

            task->config(c.difficulty);
            EXPECT_EQ(task->requiredCount, c.words);
            EXPECT_EQ(task->count, c.words);
            EXPECT_EQ(task->length, c.length);
            EXPECT_EQ(task->armor, c.length);
            EXPECT_EQ(task->leftCount(), c.words);
            EXPECT_EQ(iconReading(*task->icon)[0], "1");
            EXPECT_EQ(iconReading(*task->icon)[2], std::to_string(c.length));

            // An icon made later, for the task list, shows the same and is not the kept one.
            engine::RefPtr<engine::Node> listed(task->createTaskIcon());
            auto* listedIcon = dynamic_cast<TaskWordsInfoNode*>(listed.get());
            ASSERT_NE(listedIcon, nullptr);
            EXPECT_NE(listedIcon, task->icon.get());
            EXPECT_EQ(iconReading(*listedIcon), iconReading(*task->icon));
        }
    }
}

TEST_F(WordsCountTasksTest, MinimumAndExactLengthCountTheWordsTheyFitInCharacters) {
    // The Russian word has 5 characters in 10 bytes and "éclat" has 5 in 6, so a length counted in
    // bytes would fail the exact-length row. With the length at 5, four of the words fit the
    // minimum and three the exact length, which leaves 9 and 10 of the 13.
    const std::vector<std::string> words{"tacos", "attack", "cast", "кошка", "éclat", "ab"};
    const struct {
        TaskType kind;
        std::vector<bool> fits;
    } cases[] = {
        {TaskType::WordsMinLength, {true, true, false, true, true, false}},
        {TaskType::WordsExactLength, {true, false, false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto task = makeTask<WordsMinLengthTask>(c.kind);
        task->config(38);
        ASSERT_EQ(task->length, 5);
        int expected = 0;
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(task->fit(words[i]), c.fits[i]) << words[i];
            enter(*task, words[i]);
            expected += c.fits[i] ? 1 : 0;
            EXPECT_EQ(task->doneCount, expected) << words[i];
        }
        EXPECT_EQ(task->leftCount(), 13 - expected);
        // A reset clears the progress but keeps the configured 13 words.
        task->reset();
        EXPECT_EQ(task->doneCount, 0);
        EXPECT_EQ(task->leftCount(), 13);
    }
}

TEST_F(WordsCountTasksTest, EachCountedWordFliesCopiesOfItsTilesUntilTheTaskIsDone) {
    auto task = makeTask<WordsMinLengthTask>(TaskType::WordsMinLength);
    task->config(36);
    ASSERT_EQ(task->requiredCount, 12);
    task->updateInfo();

    const std::vector<LetterNode*> tiles = tilesOf("taco");
    task->entered("taco", tiles);
    std::vector<LetterNode*> flying = scene->flyingLetters();
    EXPECT_EQ(lettersOf(flying), (std::vector<std::string>{"t", "a", "c", "o"}));
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_NE(flying[i], tiles[i]);
        EXPECT_EQ(tiles[i]->getParent(), scene->board) << "the tile itself stays on the board";
    }
    // The delay outlasts the flight, which ends between 0.9 and 1.1 seconds after the word, as the
    // two advances below show.
    EXPECT_EQ(task->gameResultAlertDelay(0), 1.5f);

    // The number drops once the letters have arrived.
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "12");
    advance(0.9f, 0.01f);
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "12");
    advance(0.2f, 0.01f);
    EXPECT_EQ(task->taskInfoNode->countLabel->getString(), "11");
    EXPECT_TRUE(scene->flyingLetters().empty()) << "the copies are gone on arrival";

    // An unfitting word flies nothing.
    task->entered("cat", tilesOf("cat"));
    EXPECT_TRUE(scene->flyingLetters().empty());

    // Starts at 1 because "taco" has already been counted; eleven more words of 4 letters reach
    // the required 12.
    for (int i = 1; i < 12; ++i)
        task->entered("cast", tilesOf("cast"));
    EXPECT_TRUE(task->completed());
    EXPECT_EQ(task->leftCount(), 0);
    advance(1.6f, 0.05f);
    EXPECT_FALSE(task->taskInfoNode->countLabel->isVisible());
    EXPECT_TRUE(task->taskInfoNode->doneSprite->isVisible());

    // Five letters would fit the minimum of 4, so it is the finished count, not the length, that
    // turns this word away.
    task->entered("coast", tilesOf("coast"));
    EXPECT_EQ(task->doneCount, 12) << "a done task counts no more";
    EXPECT_TRUE(scene->flyingLetters().empty());
    EXPECT_EQ(task->gameResultAlertDelay(0), 0.0f);
}

TEST_F(WordsCountTasksTest, LetterBombsFlyAsTheirOwnCopiesAndOtherObjectsDoNotFly) {
    auto task = makeTask<WordsMinLengthTask>(TaskType::WordsMinLength);
    task->config(36);
    std::vector<LetterNode*> tiles = tilesOf("tac");
    LetterBombNode* bomb = LetterBombNode::create();
    bomb->setLetter("o");
    bomb->setMaxTime(5);
    bomb->time = 2;
    scene->board->addChild(bomb);
    // A null in the tile list is skipped, so the four remaining entries still fly in word order.
    tiles.insert(tiles.begin() + 1, nullptr);
    tiles.push_back(bomb);
    task->entered("taco", tiles);

    const std::vector<LetterNode*> flying = scene->flyingLetters();
    EXPECT_EQ(lettersOf(flying), (std::vector<std::string>{"t", "a", "c", "o"}));
    // The bomb was added last, so its copy is the last one flying. The copy also takes over the
    // maxTime of 5 and the time of 2.
    auto* bombCopy = dynamic_cast<LetterBombNode*>(flying.back());
    ASSERT_NE(bombCopy, nullptr) << "a letter bomb flies as a letter bomb";
    EXPECT_NE(bombCopy, bomb);
    EXPECT_EQ(bombCopy->maxTime, 5);
    EXPECT_EQ(bombCopy->time, 2);
    EXPECT_EQ(dynamic_cast<LetterBombNode*>(flying.front()), nullptr) << "a plain tile flies as a plain tile";

    engine::RefPtr<PlainObject> object(engine::createInitialized<PlainObject>());
    EXPECT_EQ(task->destroyAnimationNode(object.get()), nullptr);
}

TEST_F(WordsCountTasksTest, ScoresTextsAndHintsFollowTheLength) {
    auto atLeast = makeTask<WordsMinLengthTask>(TaskType::WordsMinLength);
    auto exactly = makeTask<WordsExactLengthTask>(TaskType::WordsExactLength);
    atLeast->config(38);
    exactly->config(38);
    // Difficulty 38 gives 13 words of 5 letters, so both tasks are worth 13 * 5 * 8 = 520.
    EXPECT_EQ(atLeast->baseScores(), 13 * 5 * 8);
    EXPECT_EQ(exactly->baseScores(), 13 * 5 * 8);
    EXPECT_EQ(atLeast->taskInfo(), "Make words of 5 letters or more");
    EXPECT_EQ(exactly->taskInfo(), "Make words of exactly 5 letters");

    // A second config on the same tasks lowers the length to 4, so that "taco" fits both and
    // "coast" fits the minimum alone.
    atLeast->config(36);
    exactly->config(36);
    const std::vector<std::string> board{"c", "o", "a", "s", "t", "k", "e"};
    const std::vector<std::string> longWords = hintsOf(*atLeast, board);
    const std::vector<std::string> exactWords = hintsOf(*exactly, board);
    EXPECT_NE(std::find(longWords.begin(), longWords.end(), "coast"), longWords.end());
    EXPECT_NE(std::find(longWords.begin(), longWords.end(), "taco"), longWords.end());
    for (const std::string& word : longWords)
        EXPECT_TRUE(atLeast->fit(word)) << word;
    EXPECT_NE(std::find(exactWords.begin(), exactWords.end(), "taco"), exactWords.end());
    for (const std::string& word : exactWords)
        EXPECT_TRUE(exactly->fit(word)) << word;
}

}  // namespace
