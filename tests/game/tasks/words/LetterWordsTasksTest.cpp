/*
 * Checks the word tasks built around a letter: words that begin with it, words that contain it,
 * and chains where each counted word sets the next letter. A task takes its letter from the level
 * when it is configured, then entered() counts fitting words and sends their tiles flying to the
 * widget. The counts change at once but the icon follows on a timer, so the tests advance the
 * clock between words. The letter table comes from the dictionary, so the language must be chosen
 * before a task is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LetterCase.h"
#include "game/app/UserInfoManager.h"
#include "game/tasks/words/WordsBeginWithTask.h"
#include "game/tasks/words/WordsChainTask.h"
#include "game/tasks/words/WordsContainTask.h"
#include "game/words/LettersManager.h"
#include "tests/game/tasks/words/WordTaskTestSupport.h"

namespace {

using words_tasks_testing::WordTaskTest;

class LetterWordsTasksTest : public WordTaskTest {
  protected:
    // A configured task of the kind on the level.
    engine::RefPtr<LetterWordsTask> letterTask(TaskType kind, int level, int difficulty = 36) {
        // The level must be stored before config(), which picks the letter from it.
        UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, level);
        auto task = makeTask<LetterWordsTask>(kind);
        task->config(difficulty);
        return task;
    }

    static std::string iconLetter(const TaskWordsInfoNode& icon) {
        // A negative index means the icon has no separate place for the changing letter, so the
        // first letter node is read.
        const int variable = taskWordsLetterVariableItemIndexes(icon.taskType);
        return icon.letterNodes[variable < 0 ? 0 : variable]->letterLabel->getString();
    }
};

TEST_F(LetterWordsTasksTest, TheLevelPicksTheLetterFromTheFirstHalfOfTheRanks) {
    // Eight ranks as first letter (t c é k i o s a) halve to 4 for the first-letter kinds; all twelve
    // ranks halve to 6 for the contain kind, whose letter is still looked up by its rank as first letter.
    const struct {
        Language language;
        int level;
        std::string beginWith;
        int beginRank;
        std::string contain;
        int containRank;
    } cases[] = {
        {Language::en, 1, "c", 2, "c", 2}, {Language::en, 3, "k", 4, "k", 4},
        {Language::en, 4, "t", 1, "i", 5}, {Language::en, 5, "c", 2, "o", 6},
        {Language::en, 6, "é", 3, "t", 1}, {Language::en, 8, "t", 1, "é", 3},
        {Language::fr, 6, "e", 3, "t", 1}, {Language::fr, 8, "t", 1, "é", 3},
    };
    // The ranks in the table fit level % half + 1. At level 4 the first-letter kinds get 4 % 4 + 1
    // = 1, which is t, while the contain kind gets 4 % 6 + 1 = 5, which is i. At level 8 they get
    // 1 and 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " level " + std::to_string(c.level));
        useDictionary(c.language);
        for (TaskType kind : {TaskType::WordsBeginWith, TaskType::WordsChain, TaskType::WordsContain}) {
            SCOPED_TRACE(static_cast<int>(kind));
            UserInfoManager::getInstance()->gameData()->setInt(GameDataType::level, c.level);
            auto task = makeTask<LetterWordsTask>(kind);
            ASSERT_TRUE(task);
            EXPECT_EQ(task->needLetter(), "") << "no letter before config";
            task->config(37);
            // Difficulty 37 asks for 13; the default of 36 used by letterTask() asks for 12.
            EXPECT_EQ(task->requiredCount, 13);
            const bool contain = kind == TaskType::WordsContain;
            EXPECT_EQ(task->letter, contain ? c.contain : c.beginWith);
            // For these tasks the armor field holds the rank of the letter.
            EXPECT_EQ(task->armor, contain ? c.containRank : c.beginRank);
            EXPECT_EQ(task->needLetter(), task->letter);
            EXPECT_EQ(iconLetter(*task->icon), engine::capitalLetters(task->letter));
            // The list icon is made separately from the task's own icon, so both are checked for
            // the capital letter.
            engine::RefPtr<engine::Node> listed(task->createTaskIcon());
            EXPECT_EQ(iconLetter(*dynamic_cast<TaskWordsInfoNode*>(listed.get())),
                      engine::capitalLetters(task->letter));
        }
    }
}

TEST_F(LetterWordsTasksTest, BeginWithCountsWordsOnTheLetterAndContainCountsEveryOccurrence) {
    auto beginWith = letterTask(TaskType::WordsBeginWith, 4);
    auto contain = letterTask(TaskType::WordsContain, 6);
    ASSERT_EQ(beginWith->letter, "t");
    ASSERT_EQ(contain->letter, "t");
    const struct {
        std::string word;
        bool beginFits;
        int beginDone;
        bool containFits;
        int containDone;
        size_t containFlights;
    } words[] = {
        {"tack", true, 1, true, 1, 4},  {"cat", false, 1, true, 2, 3}, {"tattoo", true, 2, true, 5, 6},
        {"oak", false, 2, false, 5, 0}, {"taco", true, 3, true, 6, 4},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        EXPECT_EQ(beginWith->fit(w.word), w.beginFits);
        EXPECT_EQ(contain->fit(w.word), w.containFits);
        beginWith->entered(w.word, tilesOf(w.word));
        EXPECT_EQ(beginWith->doneCount, w.beginDone);
        // Lets the first task's letters land, since both tasks fly theirs in the same scene and
        // the next count must see those of the contain task alone.
        advance(1.1f, 0.05f);
        contain->entered(w.word, tilesOf(w.word));
        EXPECT_EQ(contain->doneCount, w.containDone);
        EXPECT_EQ(scene->flyingLetters().size(), w.containFlights) << "every tile of a counting word flies";
        advance(1.1f, 0.05f);
    }

    // Occurrences may carry the count past the required number; the widget then shows the done sign.
    contain->doneCount = 10;
    // The count was set by hand, so the widget has to be brought into step before the next word.
    // Then 10 + 3 = 13 passes the 12 required and leaves -1.
    contain->updateInfo();
    contain->entered("tattoo", tilesOf("tattoo"));
    EXPECT_EQ(contain->doneCount, 13);
    EXPECT_EQ(contain->leftCount(), -1);
    EXPECT_TRUE(contain->completed());
    advance(1.6f, 0.05f);
    EXPECT_TRUE(contain->taskInfoNode->doneSprite->isVisible());
    contain->entered("tattoo", tilesOf("tattoo"));
    EXPECT_EQ(contain->doneCount, 13) << "a done task counts no more";
    EXPECT_TRUE(scene->flyingLetters().empty());
}

TEST_F(LetterWordsTasksTest, TheChainMovesToTheLastLetterThatCanBeginAWord) {
    auto chain = letterTask(TaskType::WordsChain, 1);
    ASSERT_EQ(chain->letter, "c");
    // After a counted word the chain looks from its last letter backwards for one that can begin a
    // word. In "tax" x is passed over and a is taken. A word that does not fit leaves both the
    // count and the letter alone.
    const struct {
        std::string word;
        int done;
        std::string letter;
    } steps[] = {
        {"act", 0, "c"},                    // does not begin with the letter
        {"cat", 1, "t"},  {"tax", 2, "a"},  // x cannot begin a word
        {"ablx", 3, "a"},                   // neither x, l nor b can: back to the first letter
        {"aski", 4, "i"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.word);
        chain->entered(s.word, tilesOf(s.word));
        EXPECT_EQ(chain->doneCount, s.done);
        EXPECT_EQ(chain->letter, s.letter);
        EXPECT_EQ(chain->needLetter(), s.letter);
        advance(1.1f, 0.05f);
        EXPECT_EQ(iconLetter(*chain->icon), engine::capitalLetters(s.letter));
    }

    // The icon takes the new letter when the flying letters arrive.
    chain->entered("ice", tilesOf("ice"));
    EXPECT_EQ(chain->letter, "c");
    // The two advances stand on either side of the icon's change: it still shows the old letter
    // after 0.9 seconds and the new one after 1.1.
    advance(0.9f, 0.05f);
    EXPECT_EQ(iconLetter(*chain->icon), "I");
    advance(0.2f, 0.05f);
    EXPECT_EQ(iconLetter(*chain->icon), "C");

    // A done chain still moves its letter on, counting nothing.
    chain->doneCount = chain->requiredCount;
    chain->entered("cost", tilesOf("cost"));
    EXPECT_EQ(chain->doneCount, chain->requiredCount);
    EXPECT_EQ(chain->letter, "t");
    EXPECT_TRUE(scene->flyingLetters().empty());
    // Resetting the task does not bring back the letter it was configured with.
    chain->reset();
    EXPECT_EQ(chain->letter, "t") << "a new attempt resumes from the current letter";

    // A task that goes before its icon timer fires is left alone by it.
    chain->entered("tic", tilesOf("tic"));
    // This gives up the test's reference to the task, unlike chain->reset() above, which starts a
    // new attempt. The clock then runs past the moment when the icon would have changed, and the
    // test passes if nothing touches the released task.
    chain.reset();
    advance(1.1f, 0.05f);
}

TEST_F(LetterWordsTasksTest, TheChainLetterIsAlwaysOneOfTheLetterTableThatCanBeginAWord) {
    auto chain = letterTask(TaskType::WordsChain, 1);
    ASSERT_EQ(chain->letter, "c");
    // A downloaded word may end in a sign, or a letter, that the letter table does not hold exactly.
    const struct {
        std::string word;
        std::string letter;
    } steps[] = {{"cat-", "t"}, {"tiq", "i"}, {"ioT", "o"}};
    // Each word begins with the letter the one before it left. The sign in "cat-" is skipped, q in
    // "tiq" cannot begin a word, and the capital T in "ioT" does not match the table's small t, so
    // o is taken.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.word);
        chain->entered(s.word, tilesOf(s.word));
        EXPECT_EQ(chain->letter, s.letter);
    }
}

TEST_F(LetterWordsTasksTest, WithoutADictionaryTheLetterIsOneTheBoardCanGive) {
    LanguageManager::getInstance()->setLanguage(Language::de, LanguagePart::game);
    DatabaseManager::getInstance()->setupLanguage();
    // The case depends on German having no dictionary open in this fixture, so the task must find
    // its letter without a table of ranks.
    ASSERT_FALSE(DatabaseManager::getInstance()->isOpen());
    // A letter the board does not deal would make the task impossible to finish, so the chosen one
    // must be in this list.
    const std::vector<std::string>& dealt = LettersManager::getInstance()->getLetters();
    ASSERT_FALSE(dealt.empty());
    for (TaskType kind : {TaskType::WordsBeginWith, TaskType::WordsChain, TaskType::WordsContain}) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (int level : {1, 2, 7}) {
            auto task = letterTask(kind, level);
            EXPECT_NE(std::find(dealt.begin(), dealt.end(), task->letter), dealt.end())
                << "level " << level << ": \"" << task->letter << "\"";
        }
    }
}

TEST_F(LetterWordsTasksTest, AChainInFrenchHoldsThePlainFormOfAnAccentedLetter) {
    useDictionary(Language::fr);
    auto chain = letterTask(TaskType::WordsChain, 1);
    ASSERT_EQ(chain->letter, "c");
    chain->entered("café", tilesOf("café"));
    // The French table holds e and not é, so the accented ending is matched by its plain letter
    // and the chain can go on.
    EXPECT_EQ(chain->letter, "e");
}

TEST_F(LetterWordsTasksTest, RarerLettersPayMoreAndTextsNameTheLetter) {
    auto onT = letterTask(TaskType::WordsBeginWith, 4, 37);
    ASSERT_EQ(onT->letter, "t");
    // The part taken off is larger for a common letter. With 12 required, k loses 0.04 and pays
    // 460, while t loses 0.1 and pays 432; the 468 here comes from needing 13 words.
    EXPECT_EQ(onT->baseScores(), 468) << "(1 - 0.1) x 10 x 13 x 4";
    auto onK = letterTask(TaskType::WordsContain, 3);
    ASSERT_EQ(onK->letter, "k");
    EXPECT_EQ(onK->baseScores(), 460) << "(1 - 0.04) x 10 x 12 x 4, cut to an integer";
    auto chain = letterTask(TaskType::WordsChain, 4);
    EXPECT_EQ(chain->baseScores(), 432) << "(1 - 0.1) x 10 x 12 x 4";

    // The letter is named as the tiles show it, in capitals.
    EXPECT_EQ(onT->taskInfo(), "Make words starting with “T”");
    EXPECT_EQ(onK->taskInfo(), "Use the letter “K” in your words");
    EXPECT_EQ(chain->taskInfo(), "Chain words: each one starts with the letter shown");
}

TEST_F(LetterWordsTasksTest, HintsAreWordsTheTaskCounts) {
    // The board holds both letters the tasks ask for: c at level 1 for the first-letter kinds and
    // k at level 3 for the contain kind.
    const std::vector<std::string> board{"c", "o", "a", "s", "t", "k", "i"};
    for (const auto& [kind, level] :
         {std::pair{TaskType::WordsBeginWith, 1}, std::pair{TaskType::WordsChain, 1},
          std::pair{TaskType::WordsContain, 3}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto task = letterTask(kind, level);
        const std::vector<std::string> hints = hintsOf(*task, board);
        // Without this check an empty list would pass the loop below unseen.
        EXPECT_FALSE(hints.empty());
        for (const std::string& word : hints)
            EXPECT_TRUE(task->fit(word)) << word;
    }
}

}  // namespace
