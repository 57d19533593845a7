/*
 * Runs CloudWordsManager against a test server and a clock that the tests move by hand. A typical
 * test sets the list addresses, calls reload to send a batch and wait for its replies, then looks
 * at the words found, the cached files, the analytics events or the stored offers. The manager is
 * a singleton, so it is dropped before and after each test, and inside a test to imitate a
 * restart, while files and stored values outlive it. Addresses and cache files must be in place
 * before the reload that is to use them.
 */
#include "game/words/CloudWordsManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "game/app/UserDefaultsManager.h"
#include "game/words/DatabaseManager.h"
#include "tests/game/words/NetworkTestSupport.h"

namespace {

using network_testing::NetworkTest;

class CloudWordsManagerTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // Dropped after the base set-up, so the next getInstance call builds a manager with no
        // lists in memory.
        CloudWordsManager::resetInstance();
        // Offers are stored and reported under the game language, so the tests that expect "en"
        // depend on this.
        LanguageManager::getInstance()->setLanguage(Language::en, LanguagePart::game);
        engine::AnalyticsPlugin::instance().clearRecords();
    }
    void TearDown() override {
        CloudWordsManager::resetInstance();
        NetworkTest::TearDown();
    }

    static CloudWordsManager* manager() { return CloudWordsManager::getInstance(); }

    // One launch or return to the foreground, with the replies of the batch it sent.
    void reload() {
        manager()->reloadIfNeeded();
        // If reloadIfNeeded sent nothing, the count is already zero and there is no reply to wait
        // for.
        runUntil([] { return manager()->requestsInFlight() == 0; });
    }

    static std::string filePath(Language language) {
        return engine::FileUtils::instance().getWritablePath() + languageLocalWordsFileName(language);
    }
    static void writeCache(Language language, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the next call. Binary mode keeps line ends as given.
        std::ofstream(filePath(language), std::ios::binary) << text;
    }
    // A missing file reads as an empty string.
    static std::string readCache(Language language) {
        std::ifstream file(filePath(language), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::string storedOffers() {
        // The default shows that nothing was ever stored, which differs from a stored but empty
        // value.
        return UserDefaultsManager::getInstance()->getStringValue(UserDefaultsItem::offeredWordsJson,
                                                                  "<none>");
    }
};

TEST_F(CloudWordsManagerTest, LaunchWithNoNetworkAndNoFilesSendsSixRequestsAndKnowsNoWord) {
    setWordsAddress(refusedUrl());
    manager()->reloadIfNeeded();
    // Read before any waiting, so the whole batch still counts: one request for each game
    // language.
    EXPECT_EQ(manager()->requestsInFlight(), 6);
    EXPECT_EQ(engine::HttpClient::instance().requestsInFlight(), 6u);
    runUntil([] { return manager()->requestsInFlight() == 0; });
    EXPECT_EQ(manager()->requestsInFlight(), 0);
    EXPECT_EQ(manager()->loadedCount(), 0);
    // Four jokers match any word of four letters, so an empty answer shows that not even a word
    // like "stol" is known.
    for (Language language : languageAllValues(LanguagePart::game))
        EXPECT_EQ(manager()->checkWord(language, "****"), "") << languageCode(language);
}

TEST_F(CloudWordsManagerTest, ListsAreAskedForOnlyAfterALaunchEvenWhenTheirFilesExist) {
    writeCache(Language::en, "stol\n");
    // checkWord does not read the file by itself; the list stays empty until a reload.
    EXPECT_EQ(manager()->checkWord(Language::en, "stol"), "");
    // With an empty address there is nothing to download, so the reload falls back to the cached
    // file.
    setWordsAddress("");
    reload();
    EXPECT_EQ(manager()->checkWord(Language::en, "stol"), "stol");
}

TEST_F(CloudWordsManagerTest, ADownloadedListIsSavedAndUsed) {
    // Without a language argument the address applies to all the game languages, so each one gets
    // the same two words.
    setWordsAddress(url("/words/two"));
    reload();
    EXPECT_EQ(server_.requestsServed(), 6);
    EXPECT_EQ(manager()->loadedCount(), 6);
    for (Language language : languageAllValues(LanguagePart::game)) {
        EXPECT_EQ(readCache(language), "stol\nstom\n");
        EXPECT_EQ(manager()->checkWord(language, "stom"), "stom");
    }
}

TEST_F(CloudWordsManagerTest, CarriageReturnsAtLineEndsAreDroppedAndEmptyLinesKept) {
    setWordsAddress(Language::en, url("/words/crlf"));
    setWordsAddress(Language::ru, url("/words/gap"));
    reload();
    EXPECT_EQ(readCache(Language::en), "stol\nstom\n");
    EXPECT_EQ(manager()->checkWord(Language::en, "stol"), "stol");
    // Only the last line lacks a line end here, and the saved text keeps that too.
    EXPECT_EQ(readCache(Language::ru), "stol\n\nstom") << "the empty line is kept";
    EXPECT_EQ(manager()->checkWord(Language::ru, "stol"), "stol");
    EXPECT_EQ(manager()->checkWord(Language::ru, "stom"), "stom");
}

TEST_F(CloudWordsManagerTest, BadLinesAreSkippedAndCountedTheRestIsKept) {
    setWordsAddress(url("/words/mixed"));
    reload();
    // A list with skipped lines still counts as loaded; only the bad lines are lost, and they are
    // missing from the saved file as well.
    EXPECT_EQ(manager()->loadedCount(), 6);
    EXPECT_EQ(readCache(Language::en), "stol\nstom\n");
    EXPECT_EQ(manager()->checkWord(Language::en, "stom"), "stom");
    EXPECT_EQ(manager()->checkWord(Language::en, "<b>"), "");
    const auto sent = events();
    ASSERT_EQ(sent.size(), 6u);
    // Each list sends one event that carries its number of skipped lines, not one event per line.
    for (const auto& event : sent) {
        EXPECT_EQ(event.category, "Error");
        EXPECT_EQ(event.action, "cloudWordsSkippedLines");
        EXPECT_EQ(event.value, 2);
    }
}

TEST_F(CloudWordsManagerTest, ARefusedListIsAskedForAgainOnlyInTheNextPeriod) {
    setWordsAddress(url("/words/two"));
    // The HTML page arrives with status 200, so the request succeeds but its content is turned
    // down. That is treated differently from a failed request, which makes the very next reload
    // send a new batch.
    setWordsAddress(Language::fr, url("/words/html"));
    reload();
    EXPECT_EQ(manager()->loadedCount(), 5);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].action, "cloudWordsRefused");
    EXPECT_EQ(events()[0].label, "fr");

    reload();
    EXPECT_EQ(server_.requestsServed(), 6) << "a refused list is no reason for a new batch";
    // One second past the period of 43200 seconds. The new batch asks for all six lists again, so
    // the total goes from 6 to 12.
    clock_->advanceSeconds(43201);
    reload();
    EXPECT_EQ(server_.requestsServed(), 12);
}

TEST_F(CloudWordsManagerTest, EveryBadReplyFallsBackToTheCachedFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"404", url("/missing")},
        {"500", url("/broken")},
        {"refused", refusedUrl()},
        {"reset", url("/reset")},
        {"time-out", url("/silent")},
        {"html with 200", url("/words/html")},
        {"empty 200", url("/words/empty")},
        {"not UTF-8", url("/words/binary")},
        {"no address", ""},
    };
    for (const auto& [name, address] : cases) {
        SCOPED_TRACE(name);
        // A new manager for each case, so a word found below can only come from the file written
        // next and not from a list still in memory.
        CloudWordsManager::resetInstance();
        writeCache(Language::en, "kept\nword\n");
        setWordsAddress(address);
        reload();
        // A bad reply must not overwrite the file, since it is the only copy left to fall back on.
        EXPECT_EQ(readCache(Language::en), "kept\nword\n");
        EXPECT_EQ(manager()->checkWord(Language::en, "word"), "word");
        EXPECT_EQ(manager()->checkWord(Language::de, "word"), "") << "no file, empty list";
        // Lists read from files do not count as loaded; the number covers downloads only.
        EXPECT_EQ(manager()->loadedCount(), 0);
    }
}

TEST_F(CloudWordsManagerTest, ACachedFileThatIsNoWordListIsNotUsed) {
    writeCache(Language::en, "<html>\n<body>oops</body>\n");
    setWordsAddress("");
    reload();
    // The text of a cached file is checked as well, so even its own first line is not found as a
    // word.
    EXPECT_EQ(manager()->checkWord(Language::en, "<html>"), "");
}

TEST_F(CloudWordsManagerTest, NoNewBatchWhileOneIsInFlight) {
    setWordsAddress(url("/words/two"));
    manager()->reloadIfNeeded();
    manager()->reloadIfNeeded();
    manager()->reloadIfNeeded();
    // Three calls leave six requests, not eighteen, because the second and third find the first
    // batch still running.
    EXPECT_EQ(manager()->requestsInFlight(), 6);
    runUntil([] { return manager()->requestsInFlight() == 0; });
    // Let the client finish before counting, so that a surplus request would show up in the
    // server's total.
    finishRequests();
    EXPECT_EQ(server_.requestsServed(), 6);
}

TEST_F(CloudWordsManagerTest, BatchesFollowFailuresAndTheReloadPeriod) {
    setWordsAddress(url("/words/two"));
    // This address answers with status 500, a failed request, so five of the six lists load.
    setWordsAddress(Language::fr, url("/broken"));
    reload();
    EXPECT_EQ(manager()->loadedCount(), 5);

    // The failed language makes the next return to the foreground ask again.
    setWordsAddress(Language::fr, url("/words/two"));
    // The new batch covers all six languages, not just the one that failed: 6 + 6 = 12 requests.
    reload();
    EXPECT_EQ(server_.requestsServed(), 12);
    EXPECT_EQ(manager()->loadedCount(), 6);

    // All six fresh: nothing is sent, not even once the period has just run out.
    reload();
    // Exactly 43200 seconds is still within the period; the list must be older than that.
    clock_->advanceSeconds(43200);
    reload();
    EXPECT_EQ(server_.requestsServed(), 12);

    // At 43201 seconds the period is over and a third batch goes out, which makes 18 requests in
    // all.
    clock_->advanceSeconds(1);
    manager()->reloadIfNeeded();
    EXPECT_EQ(manager()->requestsInFlight(), 6);
    runUntil([] { return manager()->requestsInFlight() == 0; });
    EXPECT_EQ(server_.requestsServed(), 18);
    EXPECT_EQ(manager()->loadedCount(), 6);
}

TEST_F(CloudWordsManagerTest, AFailedBatchAfterASuccessfulOneKeepsTheSavedList) {
    setWordsAddress(url("/words/two"));
    reload();
    clock_->advanceSeconds(43201);
    setWordsAddress(url("/missing"));
    reload();
    // The count describes the latest batch, so it drops to zero, while the words still come from
    // the files the first batch saved.
    EXPECT_EQ(manager()->loadedCount(), 0);
    EXPECT_EQ(manager()->checkWord(Language::pt, "stol"), "stol");
}

TEST_F(CloudWordsManagerTest, RepliesToADroppedManagerAreIgnored) {
    setWordsAddress(url("/words/two"));
    manager()->reloadIfNeeded();
    // Dropped while all six requests are under way, so their replies arrive after their manager is
    // gone.
    CloudWordsManager::resetInstance();
    finishRequests();
    // This getInstance call works on a new manager, which must take over neither the old requests
    // nor their words.
    EXPECT_EQ(manager()->requestsInFlight(), 0);
    EXPECT_EQ(manager()->checkWord(Language::en, "stol"), "");
}

TEST_F(CloudWordsManagerTest, TheDictionaryAsksTheGameLanguagesList) {
    // Makes the dictionary's checkWord ask the downloaded lists, through the lookup that is
    // cleared at the end of this test.
    CloudWordsManager::connectDictionary();
    setWordsAddress(url("/words/two"));
    reload();
    EXPECT_EQ(DatabaseManager::getInstance()->checkWord("st*m"), "stom");
    // The dictionary is not set up again after the switch, so the language has to be read at the
    // time of the lookup.
    LanguageManager::getInstance()->setLanguage(Language::fr, LanguagePart::game);
    EXPECT_EQ(DatabaseManager::getInstance()->checkWord("stol"), "stol");
    // The dictionary is a singleton and would carry the lookup into later tests; an empty function
    // removes it.
    DatabaseManager::getInstance()->setCloudWordsLookup({});
}

TEST_F(CloudWordsManagerTest, JokersMatchAnyLetterAndListOrderDecides) {
    setWordsAddress(url("/words/two"));
    setWordsAddress(Language::ru, url("/words/cyrillic"));
    reload();
    // The list is "stol", "stom". "sto*" and "****" fit both and give the first, while "st*m" fits
    // only the second. A joker stands for exactly one letter, so "sto" and "stoma" find nothing,
    // and case must match.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"stom", "stom"}, {"st*m", "stom"}, {"sto*", "stol"}, {"st*l", "stol"},
        {"****", "stol"}, {"sto", ""},      {"stoma", ""},    {"STOL", ""},
    };
    for (const auto& [entered, expected] : cases)
        EXPECT_EQ(manager()->checkWord(Language::en, entered), expected) << entered;
    // The joker replaces one letter, not one byte: "о" takes two bytes in UTF-8.
    EXPECT_EQ(manager()->checkWord(Language::ru, "к*т"), "кот");
    EXPECT_EQ(manager()->checkWord(Language::ru, "*ж"), "ёж");
    EXPECT_EQ(manager()->checkWord(Language::ru, "еж"), "") << "no accent folding";
}

TEST_F(CloudWordsManagerTest, OfferedWordsAreStoredOnceAndReportedEveryTime) {
    // An entry that still holds a joker is no definite word, so it is neither stored nor reported.
    manager()->offerWord("qu*z");
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(storedOffers(), "<none>");

    manager()->offerWord("quiz");
    manager()->offerWord("quiz");
    LanguageManager::getInstance()->setLanguage(Language::de, LanguagePart::game);
    // Drops the events for "quiz", so the single event checked below belongs to the German offer.
    engine::AnalyticsPlugin::instance().clearRecords();
    manager()->offerWord("Würfel");
    // The word offered twice appears once, and each language has its own array.
    EXPECT_EQ(storedOffers(), R"({"en":["quiz"],"de":["Würfel"]})");
    auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].category, "OfferWord");
    EXPECT_EQ(sent[0].action, "de");
    EXPECT_EQ(sent[0].label, "Würfel");
}

TEST_F(CloudWordsManagerTest, RepeatedOfferSendsTheEventAgain) {
    manager()->offerWord("quiz");
    manager()->offerWord("quiz");
    auto sent = events();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& event : sent) {
        EXPECT_EQ(event.action, "en");
        EXPECT_EQ(event.label, "quiz");
    }
}

TEST_F(CloudWordsManagerTest, OfferedWordsTheListsLearnAreAnsweredOnceAndRemoved) {
    manager()->offerWord("stom");
    manager()->offerWord("zzzz");
    manager()->offerWord("stol");
    // Offers wait in the store while no list knows them, so asking too early loses nothing.
    EXPECT_TRUE(manager()->getOfferedAddedWords().empty()) << "no list yet";

    setWordsAddress(url("/words/two"));
    reload();
    // The answer follows the order of the offers, "stom" before "stol", although the list has them
    // the other way round.
    EXPECT_EQ(manager()->getOfferedAddedWords(), (std::vector<std::string>{"stom", "stol"}));
    EXPECT_EQ(storedOffers(), R"({"en":["zzzz"]})");
    // The first call removed the words it returned, so the player is told of each one only once.
    EXPECT_TRUE(manager()->getOfferedAddedWords().empty());

    CloudWordsManager::resetInstance();
    manager()->offerWord("zzzz");
    EXPECT_EQ(storedOffers(), R"({"en":["zzzz"]})") << "loaded again at creation";
}

TEST_F(CloudWordsManagerTest, AllOfferedWordsLearntLeaveAnEmptyMember) {
    manager()->offerWord("stol");
    manager()->offerWord("stom");
    setWordsAddress(url("/words/two"));
    reload();
    EXPECT_EQ(manager()->getOfferedAddedWords(), (std::vector<std::string>{"stol", "stom"}));
    // The language keeps its key with an empty array instead of disappearing from the stored text.
    EXPECT_EQ(storedOffers(), R"({"en":[]})");
}

TEST_F(CloudWordsManagerTest, StoredOffersOfTheWrongShapeAreSkipped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{"},
        {"an array", R"(["stol"])"},
        {"unknown language and non-texts", R"({"xx":["a"],"en":["b",7,null],"fr":"c"})"},
    };
    // In the third case "xx" is no known language, 7 and null are no texts and "fr" holds no
    // array. Only "b" survives, and "new" is added after it.
    const std::vector<std::string> expected = {R"({"en":["new"]})", R"({"en":["new"]})",
                                               R"({"en":["b","new"]})"};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        // Stored offers are read when a manager is created, so the old one must go before the
        // value is replaced.
        CloudWordsManager::resetInstance();
        UserDefaultsManager::getInstance()->setStringValue(UserDefaultsItem::offeredWordsJson,
                                                           cases[i].second);
        // Offering a word writes the whole store again, which shows what was kept of the old
        // value.
        manager()->offerWord("new");
        EXPECT_EQ(storedOffers(), expected[i]);
    }
}

TEST(CloudWordsListCheckTest, OnlyPlainWordLinesAreKept) {
    struct Case {
        std::string text;
        std::string kept;
        int skipped;
    };
    // A bad line goes together with its line end, so "two words\nok\n" leaves "ok\n". The texts
    // with an explicit length hold raw bytes: a zero byte, which would otherwise end the string
    // early, a lead byte with no byte to follow it, and a surrogate encoded as three bytes, which
    // UTF-8 does not allow.
    const std::vector<Case> cases = {
        {"stol\nstom\n", "stol\nstom\n", 0},
        {"кот\nёж", "кот\nёж", 0},
        {"a\n\nb\n", "a\n\nb\n", 0},
        {"", "", 0},
        {"<html>\n", "", 1},
        {"two words\nok\n", "ok\n", 1},
        {"tab\there\nok", "ok", 1},
        {"ok\nlast one", "ok\n", 1},
        {std::string("nul\0byte\nok\n", 12), "ok\n", 1},
        {std::string("bad\xc3\nok\n", 8), "ok\n", 1},
        {std::string("st\xed\xa0\x80\n", 6), "", 1},
    };
    for (const Case& each : cases) {
        // Starts at a value no count can have, so an expected 0 proves that the function sets it.
        int skipped = -1;
        EXPECT_EQ(cloudWordsPlainLines(each.text, skipped), each.kept) << each.text;
        EXPECT_EQ(skipped, each.skipped) << each.text;
    }
    // A carriage return is dropped before a line feed and at the very end of the text; one inside
    // a line, as in the next check, stays.
    EXPECT_EQ(cloudWordsWithoutCarriageReturns("a\r\nb\r\nc\r"), "a\nb\nc");
    EXPECT_EQ(cloudWordsWithoutCarriageReturns("a\rb\n"), "a\rb\n");
}

}  // namespace
