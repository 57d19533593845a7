/*
 * Checks how hints are counted, spent and searched for. A use takes the bonus hints of the worn
 * set first and then the owned ones from the save record; a successful use advances the daily
 * quest, while a failed one is still reported as an event. Word searches run on worker threads,
 * but their answers wait in the main-thread queue, so a test receives nothing until it drains that
 * queue. The manager is a singleton reset around each test, and a reset also discards answers that
 * have not been delivered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/app/StringUtils.h"
#include "game/play/EnteredWordsSnapshot.h"
#include "game/play/HintManager.h"
#include "game/progress/DailyQuestManager.h"
#include "game/progress/SetBonus.h"
#include "game/words/DatabaseManager.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

class HintManagerTest : public play_testing::PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        HintManager::resetInstance();
    }
    void TearDown() override {
        HintManager::resetInstance();
        PlayTest::TearDown();
    }
    static HintManager* hints() { return HintManager::getInstance(); }
    // Reads the save record directly, so a test can tell what was written through from what the
    // manager merely remembers.
    static int stored(HintType type) {
        return UserInfoManager::getInstance()->gameData()->getInt(hintTypeGetGameDataType(type));
    }
};

TEST_F(HintManagerTest, TablesOfTheThreeHints) {
    // The last two rows show that a value outside the enumeration, here 9, gets the same neutral
    // answers as none.
    const struct {
        HintType type;
        const char* debug;
        int price;
        GameDataType item;
        GameTipType tip;
        TextureName button;
    } cases[] = {
        {HintType::anyLetter, "anyLetter", 2, GameDataType::anyLetterHintCount, GameTipType::anyLetterHint,
         TextureName::hintLetter},
        {HintType::word, "word", 5, GameDataType::wordHintCount, GameTipType::wordHint,
         TextureName::hintWord},
        {HintType::refreshLetters, "refreshLetters", 10, GameDataType::refreshLettersHintCount,
         GameTipType::refreshLettersHint, TextureName::hintRefresh},
        {HintType::none, "", 0, GameDataType::none, GameTipType::none, TextureName::none},
        {static_cast<HintType>(9), "", 0, GameDataType::none, GameTipType::none, TextureName::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hintTypeNameDebug(c.type), c.debug);
        EXPECT_EQ(hintTypePrice(c.type), c.price);
        EXPECT_EQ(hintTypeGetGameDataType(c.type), c.item);
        EXPECT_EQ(hintTypeGetGameTipType(c.type), c.tip);
        EXPECT_EQ(hintTypeButtonTextureName(c.type), c.button);
    }
    EXPECT_EQ(hintTypeActionFlyTextureName(HintType::word), TextureName::alertHintWord);
    EXPECT_EQ(hintTypeName(HintType::none), "");
    // The comparison covers the order as well as the contents.
    EXPECT_EQ(hintTypeAvailableHints(),
              (std::vector<HintType>{HintType::refreshLetters, HintType::word, HintType::anyLetter}));
}

TEST_F(HintManagerTest, CountsFollowTheSaveRecordFromTheStart) {
    // The fixture has just dropped the manager, so this is written before the first hints() call
    // creates a new one. The 4 must therefore be picked up without refreshGameData().
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::wordHintCount, 4);
    EXPECT_EQ(hints()->count(HintType::word), 4);
    EXPECT_EQ(hints()->count(HintType::anyLetter), 10);
    // Added hints go straight to the record: 4 + 3 = 7.
    hints()->addHints(HintType::word, 3);
    EXPECT_EQ(stored(HintType::word), 7);
    // Adding to none is ignored, and its count stays 0.
    hints()->addHints(HintType::none, 3);
    EXPECT_EQ(hints()->count(HintType::none), 0);

    // A restored record is read again.
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::wordHintCount, 1);
    hints()->refreshGameData();
    EXPECT_EQ(hints()->count(HintType::word), 1);
}

TEST_F(HintManagerTest, OwnedHintsRunOutAndEveryUseIsReported) {
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::anyLetterHintCount, 2);
    hints()->refreshGameData();
    // Without bonus hints in play, the two owned ones are the whole supply, so the third use has
    // to fail.
    hints()->resetBonusHints();
    EXPECT_TRUE(hints()->useHint(HintType::anyLetter));
    EXPECT_TRUE(hints()->useHint(HintType::anyLetter));
    EXPECT_EQ(stored(HintType::anyLetter), 0);
    EXPECT_FALSE(hints()->useHint(HintType::anyLetter));
    EXPECT_EQ(stored(HintType::anyLetter), 0);
    // Two successes give two quest advances, yet three events are expected below, because the
    // failed attempt is reported too.
    EXPECT_EQ(progress.hintQuestAdvances, 2);
    const auto sent = events();
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& event : sent) {
        EXPECT_EQ(event.category, "Hint");
        EXPECT_EQ(event.action, "use");
        EXPECT_EQ(event.label, "anyLetter");
    }
}

TEST_F(HintManagerTest, WornSetBonusesRoundUpAndAreSpentBeforeOwnedHints) {
    // Find a set whose bonuses hand out hints.
    EquipmentSet withHints = EquipmentSet::none;
    SetBonus hintBonus(SetBonusType::none, 0);
    for (EquipmentSet set : equipmentSetAllValues()) {
        for (const SetBonus& bonus : equipmentSetBonuses(set)) {
            // Only the first bonus that hands out hints is kept; the check on withHints stops
            // later sets and bonuses from replacing it.
            if (withHints == EquipmentSet::none && setBonusTypeGetHintType(bonus.type) != HintType::none) {
                withHints = set;
                hintBonus = bonus;
            }
        }
    }
    ASSERT_NE(withHints, EquipmentSet::none);
    const HintType type = setBonusTypeGetHintType(hintBonus.type);
    // A fractional bonus counts as a whole hint: 1.2 would give 2.
    const int bonus = static_cast<int>(std::ceil(hintBonus.value));
    ASSERT_GE(bonus, 1);
    progress.set = withHints;
    // Exactly one owned hint, so the number of uses that succeed must be the bonus plus one.
    UserInfoManager::getInstance()->gameData()->setInt(hintTypeGetGameDataType(type), 1);
    hints()->refreshGameData();
    hints()->resetBonusHints();
    EXPECT_EQ(hints()->bonusCount(type), bonus);

    for (int i = 0; i < bonus; ++i)
        EXPECT_TRUE(hints()->useHint(type));
    // The owned hint is untouched while bonus hints last; only the next use brings the record down
    // to 0.
    EXPECT_EQ(hints()->count(type), 1);
    EXPECT_TRUE(hints()->useHint(type));
    EXPECT_EQ(stored(type), 0);
    EXPECT_FALSE(hints()->useHint(type));
    EXPECT_EQ(progress.hintQuestAdvances, bonus + 1);
    int bonusEvents = 0;
    // Bonus hints send an additional event in their own category. The single owned hint must not
    // send one, so the total equals the bonus.
    for (const auto& event : events()) {
        if (event.category == "EquipmentSet") {
            EXPECT_EQ(event.label, "bonusHint::" + hintTypeNameDebug(type));
            ++bonusEvents;
        }
    }
    EXPECT_EQ(bonusEvents, bonus);

    // The next level without the set has no bonus.
    progress.set = EquipmentSet::none;
    hints()->resetBonusHints();
    EXPECT_EQ(hints()->bonusCount(type), 0);
}

TEST_F(HintManagerTest, AUsedHintAdvancesTheRealDailyQuest) {
    // Takes away the fixture's progress object, so that a used hint reaches the real daily quest
    // manager.
    PlayProgress::setCurrent(nullptr);
    DailyQuestManager::resetInstance();
    const auto progressOf = [] {
        return DailyQuestManager::getInstance()->getValue(DailyQuestType::useHint);
    };
    // The checks are relative to this value, so the quest need not start from zero.
    const int before = progressOf();
    EXPECT_TRUE(hints()->useHint(HintType::word));
    EXPECT_EQ(progressOf(), before + 1);
    // With no hints left the use fails, and the quest must stay where it was.
    UserInfoManager::getInstance()->gameData()->setInt(GameDataType::wordHintCount, 0);
    hints()->refreshGameData();
    EXPECT_FALSE(hints()->useHint(HintType::word));
    EXPECT_EQ(progressOf(), before + 1);
    DailyQuestManager::resetInstance();
}

// Searches on real threads, answered on the main thread.
class WordHintSearchTest : public HintManagerTest {
  protected:
    void SetUp() override {
        HintManagerTest::SetUp();
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        // Empty functions switch off the filter on entered words, so searches return everything
        // the board allows. The game language is chosen before setupLanguage(), which prepares the
        // word database for it.
        DatabaseManager::getInstance()->setWalkerSource({}, {});
        DatabaseManager::getInstance()->setupLanguage();
        // A fatal failure in SetUp makes the test framework skip the test body, so no search
        // starts without an open database.
        ASSERT_TRUE(DatabaseManager::getInstance()->isOpen());
    }

    // Drains the main-thread queue until the condition holds or ten seconds have passed.
    static bool drainUntil(const std::function<bool()>& condition) {
        // A steady clock keeps the limit at ten seconds even if the system time is changed
        // meanwhile.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            // The answer callbacks run inside this call, on the test's own thread, which is why
            // they can write to local variables without a lock.
            engine::MainThreadQueue::instance().drain();
            std::this_thread::yield();
        }
        // Asked once more, so a condition fulfilled by the last drain counts even if the time has
        // run out.
        return condition();
    }

    const std::vector<std::string> board{"c", "a", "t", "s", "o", "e", "r", "d", "n", "i", "l", "p"};
};

TEST_F(WordHintSearchTest, TwoSearchesDeliverOnTheMainThreadAndAThirdJoinsThem) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<std::string>> answers;
    bool onMain = true;
    const auto record = [&](const std::vector<std::string>& words) {
        // Once one answer arrives on another thread the flag stays false, whatever the later
        // answers do.
        onMain = onMain && std::this_thread::get_id() == mainThread;
        answers.push_back(words);
    };
    // The kinds use different arguments: this one takes the number as the shortest length, the
    // next takes the letters a word must contain.
    hints()->wordsHint(WordHintType::minLength, 5, {}, board, record);
    hints()->wordsHint(WordHintType::containLetter, 0, {"p"}, board, record);
    EXPECT_EQ(hints()->getRunningSearches(), 2);
    EXPECT_EQ(hints()->getSearchThreadCount(), 2u);
    ASSERT_TRUE(drainUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(hints()->getRunningSearches(), 0);
    // Either search may finish first, so the answers are not told apart here.
    for (const auto& words : answers)
        EXPECT_FALSE(words.empty());

    hints()->wordsHint(WordHintType::length, 3, {}, board, record);
    // The two earlier searches are over, but their threads are kept until the next search joins
    // them. Only the new thread is left, so the count is 1 and not 3.
    EXPECT_EQ(hints()->getSearchThreadCount(), 1u);
    ASSERT_TRUE(drainUntil([&] { return answers.size() == 3; }));
    // Length is measured in symbols and not in bytes, which differ for letters outside ASCII.
    for (const std::string& word : answers[2])
        EXPECT_EQ(stringSplitOnSymbols(word).size(), 3u) << word;
}

TEST_F(WordHintSearchTest, ASearchThatFindsNothingStillAnswersAndAnUnknownKindIsMinimumLength) {
    // Starts with a marker word, because an empty list at the end then proves that the callback
    // was called.
    std::vector<std::string> none{"<none>"};
    hints()->wordsHint(WordHintType::minLength, 3, {}, {"q", "x", "z"},
                       [&](const auto& words) { none = words; });
    // Waits on the running count, since an empty answer could not be recognised by its size. This
    // relies on a search counting as running until its answer has been delivered.
    ASSERT_TRUE(drainUntil([&] { return hints()->getRunningSearches() == 0; }));
    EXPECT_TRUE(none.empty());

    // Calls the search function directly, without threads or queue; 7 stands for no named kind and
    // must give the same words in the same order as the minimum length.
    EXPECT_EQ(wordHints(static_cast<WordHintType>(7), 6, {}, board),
              wordHints(WordHintType::minLength, 6, {}, board));
}

TEST_F(WordHintSearchTest, AnswersAfterTheManagerWentAwayAreDropped) {
    int answers = 0;
    hints()->wordsHint(WordHintType::minLength, 4, {}, board, [&](const auto&) { ++answers; });
    HintManager::resetInstance();
    // Draining after the reset gives an answer that was already queued the chance to run, so the
    // zero below shows that it was discarded.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(answers, 0);
}

}  // namespace

namespace {

TEST_F(WordHintSearchTest, TheTestBotsFilterReadsTheEnteredWordsFromASnapshot) {
    // With the first function answering true, words supplied by the second are left out of the
    // results. The snapshot lets a worker read them while the main thread publishes new ones.
    DatabaseManager::getInstance()->setWalkerSource([] { return true; },
                                                    [] { return EnteredWordsSnapshot::instance().words(); });
    EnteredWordsSnapshot::instance().publish({});
    std::vector<std::string> first;
    hints()->wordsHint(WordHintType::length, 3, {}, board, [&](const auto& words) { first = words; });
    ASSERT_TRUE(drainUntil([&] { return hints()->getRunningSearches() == 0; }));
    // At least two words are needed, so that removing the first still leaves something to find.
    ASSERT_GE(first.size(), 2u);

    // The main thread goes on changing its words while the worker reads its copy.
    EnteredWordsSnapshot::instance().publish({first[0]});
    std::vector<std::string> second;
    hints()->wordsHint(WordHintType::length, 3, {}, board, [&](const auto& words) { second = words; });
    // Each list published here also contains first[0], so the word must be missing from the answer
    // whichever copy the worker happens to read.
    for (int i = 0; i < 200; ++i)
        EnteredWordsSnapshot::instance().publish({first[0], "x" + std::to_string(i)});
    ASSERT_TRUE(drainUntil([&] { return hints()->getRunningSearches() == 0; }));
    EXPECT_EQ(std::find(second.begin(), second.end(), first[0]), second.end());
    // The database manager and the snapshot are shared between tests, so the filter and its words
    // are cleared for those that follow.
    DatabaseManager::getInstance()->setWalkerSource({}, {});
    EnteredWordsSnapshot::instance().publish({});
}

}  // namespace
