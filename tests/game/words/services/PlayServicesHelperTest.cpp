/*
 * Drives the cloud-save helper through a play-games service under the tests' control and a clock
 * they advance by hand. A test puts saved games in place, asks for the latest one and drains the
 * pending work, so that the answer is there before it is compared. The choice among several saves
 * runs as a parameterised suite. The other tests cover the device name, the phrases a request
 * leaves in a shared queue, the time-out with its late list, and the sign-in on which an upload
 * depends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/app/UserDefaultsManager.h"
#include "game/home/CharacterPhraseQueue.h"
#include "game/words/services/PlayServicesHelper.h"
#include "tests/game/support/PlayGamesTestEnvironment.h"

namespace {

// What the callback delivered, copied out so that it can be compared after the request is over.
struct Answer {
    bool found = false;
    int level = 0;
    int coins = 0;
};

class PlayServicesHelperTest : public game_testing::PlayGamesTest {
  protected:
    void SetUp() override {
        PlayGamesTest::SetUp();
        // The phrase queue is static and outlives a test; phrases left in it would be taken first
        // by the greeting checks.
        while (CharacterPhraseQueue::takePhrase()) {
        }
    }

    // Runs a start-up request to its answer.
    std::optional<Answer> requestLatest(PlayServicesHelper& helper) {
        // Stays empty when the callback does not run, which a caller can tell from an answer with
        // found set to false. The check at the end rules out a second call but accepts none at
        // all, so callers test has_value themselves.
        std::optional<Answer> answer;
        int calls = 0;
        // The callback captures locals by reference, so its answer has to arrive within the drain
        // below.
        helper.getLatestGameData([&](bool found, const GameData& gameData) {
            GameData copy = gameData;
            answer = Answer{found, copy.getLevel(), copy.getInt(GameDataType::coins)};
            ++calls;
        });
        drain();
        EXPECT_LE(calls, 1);
        return answer;
    }
};

TEST_F(PlayServicesHelperTest, DeviceNameIsMadeOnceAndKept) {
    std::string first;
    {
        PlayServicesHelper helper;
        first = helper.getDeviceName();
    }
    EXPECT_EQ(first, "Android_1798761599250");
    EXPECT_EQ(UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::deviceName, ""), first);
    relaunch();
    // With the clock moved on, a name made from the current time would differ, so equality shows
    // that the stored one was used.
    clock_->advanceSeconds(100);
    PlayServicesHelper again;
    EXPECT_EQ(again.getDeviceName(), first);
}

// The level and coins are compared only when found is true. The coins differ between saves of
// equal level to show which one was picked.
struct ChoiceCase {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> savedGames;  // contents, last change
    bool found;
    int level;
    int coins;
};

// GoogleTest finds this function by its name and signature; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ChoiceCase& each, std::ostream* out) {
    *out << each.name;
}

class PlayServicesChoiceTest : public PlayServicesHelperTest,
                               public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PlayServicesChoiceTest, PicksTheHighestLevelThenTheLatestChange) {
    int index = 0;
    for (const auto& [contents, time] : GetParam().savedGames) {
        // Each save gets a name of its own, device_0, device_1 and so on, so that they stand side
        // by side as if from several devices.
        putSavedGame("device_" + std::to_string(index++), contents, time);
    }
    PlayServicesHelper helper;
    const std::optional<Answer> answer = requestLatest(helper);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->found, GetParam().found);
    if (GetParam().found) {
        EXPECT_EQ(answer->level, GetParam().level);
        EXPECT_EQ(answer->coins, GetParam().coins);
    }
}

// The level goes before the time: 13 changed at 100'000 beats 12 changed at 200'000. At equal
// levels the later change wins, in whichever order the saves were put. The text [1,2] is valid
// JSON but no object, so it is skipped like garbage, while {} counts as a game at level 1 with no
// coins.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayServicesChoiceTest,
    ::testing::Values(
        ChoiceCase{"tie_takes_latest",
                   {{R"({"level":12,"coins":1})", 100'000}, {R"({"level":12,"coins":2})", 200'000}},
                   true,
                   12,
                   2},
        ChoiceCase{"tie_order_does_not_matter",
                   {{R"({"level":12,"coins":2})", 200'000}, {R"({"level":12,"coins":1})", 100'000}},
                   true,
                   12,
                   2},
        ChoiceCase{"higher_level_wins",
                   {{R"({"level":13,"coins":1})", 100'000}, {R"({"level":12,"coins":2})", 200'000}},
                   true,
                   13,
                   1},
        ChoiceCase{"no_saved_games", {}, false, 0, 0},
        ChoiceCase{"unparsable_is_skipped", {{"garbage", 300'000}, {R"({"level":3})", 100'000}}, true, 3, 0},
        ChoiceCase{"only_unparsable", {{"garbage", 300'000}, {"[1,2]", 300'000}}, false, 0, 0},
        ChoiceCase{"empty_object_counts_as_level_1", {{"{}", 300'000}}, true, 1, 0}));

TEST_F(PlayServicesHelperTest, GreetsThePlayerByName) {
    PlayServicesHelper helper;
    // The answer does not matter here; the request itself leaves the greeting in the queue.
    requestLatest(helper);
    EXPECT_EQ(CharacterPhraseQueue::takePhrase(),
              (CharacterPhrase{"HOME_CHARACTER_HELLO_PHRASE", "Hello, Ann!"}));
}

TEST_F(PlayServicesHelperTest, NoNameNoGreetingButTheGamesStillLoad) {
    plugin().setDisplayName("");
    putSavedGame("other", R"({"level":5})", 100'000);
    PlayServicesHelper helper;
    const std::optional<Answer> answer = requestLatest(helper);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->found);
    EXPECT_EQ(answer->level, 5);
    EXPECT_TRUE(CharacterPhraseQueue::phrases().empty());
}

TEST_F(PlayServicesHelperTest, OfflineAnswersNothingFoundAndLeavesTheCloudPhrase) {
    putSavedGame("other", R"({"level":5})", 100'000);
    // Being offline must still produce an answer, with found false, and the save put above must
    // not show up in it.
    plugin().setOffline(true);
    PlayServicesHelper helper;
    const std::optional<Answer> answer = requestLatest(helper);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->found);
    EXPECT_EQ(CharacterPhraseQueue::takePhrase(),
              (CharacterPhrase{"HOME_CHARACTER_CLOUD_SAVE_ANDROID", "No cloud"}));
}

TEST_F(PlayServicesHelperTest, AServiceThatNeverAnswersIsCutOffByTheTimeOut) {
    PlayServicesHelper helper;
    std::optional<bool> found;
    helper.getLatestGameData([&](bool wasFound, const GameData&) { found = wasFound; });
    plugin().setListener(nullptr);  // its answers go nowhere from now on
    drain();
    // One second short of the limit the request has to stay open; the single second added
    // afterwards closes it.
    clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS - 1);
    drain();
    EXPECT_FALSE(found.has_value());
    clock_->advanceSeconds(1);
    drain();
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(*found);
}

TEST_F(PlayServicesHelperTest, AListThatEndsAfterTheTimeOutIsKeptForOneLaterTake) {
    PlayServicesHelper helper;
    std::optional<bool> found;
    helper.getLatestGameData([&](bool wasFound, const GameData&) { found = wasFound; });
    plugin().setListener(nullptr);  // the service stays silent until the time-out has answered
    drain();
    clock_->advanceSeconds(PlayServicesHelper::ANSWER_TIMEOUT_SECONDS);
    drain();
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(*found);
    GameData late;
    EXPECT_FALSE(helper.takeLateGameData(late)) << "nothing has come yet";

    const engine::SavedGame game{"other", engine::bytesFromString(R"({"level":9})"), 100'000};
    // The test plays the service here: a call with a game adds one entry and a call with nullptr
    // ends the list. Until that end the entry is held back, because a better save could still
    // follow.
    helper.onLoadGameData(&game, "");
    EXPECT_FALSE(helper.takeLateGameData(late)) << "only a whole list counts";
    helper.onLoadGameData(nullptr, "");
    ASSERT_TRUE(helper.takeLateGameData(late));
    EXPECT_EQ(late.getLevel(), 9);
    EXPECT_FALSE(helper.takeLateGameData(late)) << "taken once";
}

TEST_F(PlayServicesHelperTest, UploadsOnlyWhileSignedIn) {
    PlayServicesHelper helper;
    const engine::Bytes bytes = engine::bytesFromString(R"({"level":9})");
    // The service keeps a save in a file named after the device, so the file system shows whether
    // an upload took place.
    const std::string savedGameFile =
        plugin().cloudDirectory() + engine::PlayGamesPlugin::fileNameFor(helper.getDeviceName());
    helper.saveGameData(bytes);
    drain();
    EXPECT_FALSE(std::filesystem::exists(savedGameFile));
    // The request signs the player in as a side effect. The same call of saveGameData that left no
    // file before it writes one after it.
    requestLatest(helper);
    helper.saveGameData(bytes);
    drain();
    EXPECT_TRUE(std::filesystem::exists(savedGameFile));

    // A second helper reads the save back, which shows that the contents arrived and not just a
    // file.
    PlayServicesHelper reader;
    std::optional<Answer> answer = requestLatest(reader);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->found);
    EXPECT_EQ(answer->level, 9);
}

}  // namespace
