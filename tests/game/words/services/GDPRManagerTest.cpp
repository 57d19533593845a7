/*
 * Checks how the GDPR manager turns a stored region and consent, or a country lookup, into the
 * decision on personalised ads, and what it stores and reports on the way. The fixture drops the
 * singleton around each test and replaces the consent dialog with a lambda that parks the answer
 * handler. A test prepares the lookup address or the stored values, runs the start-up, foreground
 * or settings step, and compares the callback answers, the stored pair of region and consent, the
 * analytics events and the number of requests served. In that pair -1 stands for a value that was
 * not stored.
 */
#include "game/words/services/GDPRManager.h"

#include <gtest/gtest.h>

#include "game/app/UserDefaultsManager.h"
#include "tests/game/words/NetworkTestSupport.h"

namespace {

using network_testing::NetworkTest;

class GDPRManagerTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // The singleton outlives a test, so it is dropped here; otherwise the region held in
        // memory by an earlier test would decide this one.
        GDPRManager::resetInstance();
    }
    void TearDown() override {
        // Dropped before the base class takes its environment down, the reverse of the order in
        // SetUp.
        GDPRManager::resetInstance();
        NetworkTest::TearDown();
    }

    static GDPRManager* manager() { return GDPRManager::getInstance(); }

    // A value of -1 skips its key, which then keeps what it held. A loop over several cases
    // therefore has to put the keys back to their default before it calls this.
    static void store(int region, int consent) {
        if (region != -1)
            UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::europeanUnion, region);
        if (consent != -1)
            UserDefaultsManager::getInstance()->setIntValue(UserDefaultsItem::gdprPersonalized, consent);
    }
    // The fallback -1 tells a key that was never stored from a stored 0: {-1, -1} means nothing
    // was written, {0, 1} means outside the EU and agreed.
    static std::pair<int, int> stored() {
        auto* defaults = UserDefaultsManager::getInstance();
        return {defaults->getIntValue(UserDefaultsItem::europeanUnion, -1),
                defaults->getIntValue(UserDefaultsItem::gdprPersonalized, -1)};
    }

    // A stand-in of the scene's consent alert: keeps the answer handler until the test presses a button.
    GDPRManager::ConsentDialog dialog() {
        // Returns without answering, so a test can look at the state while the question is still
        // open.
        return [this](std::function<void(bool)> onAnswer) {
            ++dialogsShown_;
            pressAnswer_ = std::move(onAnswer);
        };
    }
    void press(bool answer) {
        ASSERT_TRUE(pressAnswer_) << "no dialog is open";
        // The member is emptied before the handler runs, so a second press without a new dialog
        // fails the assertion above.
        std::exchange(pressAnswer_, nullptr)(answer);
    }

    // The start-up step; answers what its callback was given (nothing when it is still waiting).
    void checkAtStartUp() {
        manager()->checkGDPR(dialog(), [this](bool personalized) { answers_.push_back(personalized); });
        // Stops at an answer or a dialog, whichever comes first, because inside the EU no answer
        // arrives until press is called. Neither member is cleared here: a test that loops has to
        // reset them, or the wait ends at once on old values.
        runUntil([this] { return !answers_.empty() || dialogsShown_ > 0; });
        finishRequests();
    }

    int dialogsShown_ = 0;
    std::function<void(bool)> pressAnswer_;
    // One entry per call of the start-up callback, so comparing with a one-element vector also
    // shows that it ran just once.
    std::vector<bool> answers_;
};

TEST_F(GDPRManagerTest, StoredStateDecidesPersonalisationAndTheEuFlag) {
    struct Case {
        int region;
        int consent;
        bool personalized;
        bool euUser;
    };
    // Region 0 is outside the EU, 1 inside, 2 undetermined; consent 1 is yes, 0 no, 2 not answered
    // yet. Outside the EU the consent is ignored, so even {0, 0} is personalised, while inside
    // only {1, 1} is. An unknown region such as 9 counts as neither, even with consent 1.
    const std::vector<Case> cases = {
        {-1, -1, false, false}, {2, 2, false, false}, {0, 1, true, false}, {0, 2, true, false},
        {0, 0, true, false},    {1, 2, false, true},  {1, 1, true, true},  {1, 0, false, true},
        {1, -1, false, true},   {9, 1, false, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "region " << entry.region << " consent " << entry.consent);
        relaunch();
        GDPRManager::resetInstance();
        // Both keys go back to their default because store skips -1: the row {1, -1} would
        // otherwise still see the consent left by {1, 0}.
        UserDefaultsManager::getInstance()->setIntDefaultValue(UserDefaultsItem::europeanUnion);
        UserDefaultsManager::getInstance()->setIntDefaultValue(UserDefaultsItem::gdprPersonalized);
        store(entry.region, entry.consent);
        manager()->load();
        EXPECT_EQ(manager()->isPersonalized(), entry.personalized);
        EXPECT_EQ(manager()->isEUUser(), entry.euUser);
    }
}

TEST_F(GDPRManagerTest, LookupOutsideTheEuAgreesAtOnce) {
    setCountryAddress(url("/json/us"));
    checkAtStartUp();
    EXPECT_EQ(answers_, std::vector<bool>{true});
    EXPECT_EQ(dialogsShown_, 0);
    // Consent 1 is stored although nobody was asked.
    EXPECT_EQ(stored(), std::make_pair(0, 1));
    EXPECT_TRUE(events().empty());
}

TEST_F(GDPRManagerTest, LookupInsideTheEuAsksAndKeepsTheAnswer) {
    const std::vector<std::string> countries = {"/json/fr", "/json/gr"};
    for (bool yes : {true, false}) {
        for (const std::string& country : countries) {
            SCOPED_TRACE(country + (yes ? " yes" : " no"));
            relaunch();
            GDPRManager::resetInstance();
            // Putting the region back is what makes the next pass look the country up again. The
            // consent of the previous pass may still be there, so before the press only the first
            // half of the stored pair is compared.
            UserDefaultsManager::getInstance()->setIntDefaultValue(UserDefaultsItem::europeanUnion);
            engine::AnalyticsPlugin::instance().clearRecords();
            answers_.clear();
            dialogsShown_ = 0;

            setCountryAddress(url(country));
            checkAtStartUp();
            ASSERT_EQ(dialogsShown_, 1);
            EXPECT_TRUE(answers_.empty()) << "the callback waits for the answer";
            EXPECT_EQ(stored().first, -1) << "nothing stored before the answer";
            press(yes);
            EXPECT_EQ(answers_, std::vector<bool>{yes});
            EXPECT_EQ(stored(), std::make_pair(1, yes ? 1 : 0));
            auto sent = events();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].category, "GDPR");
            EXPECT_EQ(sent[0].action, "personalDataConsent");
            EXPECT_EQ(sent[0].label, yes ? "1" : "0");
        }
    }
}

TEST_F(GDPRManagerTest, UnitedKingdomAndGreeceUnderEitherCodeAreInTheEu) {
    for (const char* code : {"EL", "GR", "UK", "GB", "FR", "SE"})
        EXPECT_TRUE(gdprIsEuropeanUnionCountry(code)) << code;
    // The match is exact and case-sensitive: fr fails where FR passes, and neither F nor FRA
    // counts as a form of FR.
    for (const char* code : {"US", "CH", "NO", "fr", "", "FRA", "F"})
        EXPECT_FALSE(gdprIsEuropeanUnionCountry(code)) << code;
}

TEST_F(GDPRManagerTest, AFailedOrEmptyLookupLeavesTheRegionOpen) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"refused", refusedUrl()},
        {"no address", ""},
        {"html", url("/json/html")},
        {"no country code", url("/json/empty")},
        {"country code not a text", url("/json/number")},
    };
    // Each failure ends the same way: the callback gets false, no dialog opens and nothing is
    // stored. With the region still open, the start-up step of the next case looks it up again.
    for (const auto& [name, address] : cases) {
        SCOPED_TRACE(name);
        GDPRManager::resetInstance();
        engine::AnalyticsPlugin::instance().clearRecords();
        answers_.clear();
        setCountryAddress(address);
        checkAtStartUp();
        EXPECT_EQ(answers_, std::vector<bool>{false});
        EXPECT_EQ(dialogsShown_, 0);
        EXPECT_EQ(manager()->region(), 2);
        EXPECT_EQ(stored(), std::make_pair(-1, -1));
        auto sent = events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].action, "errorGetIpInfo");
        EXPECT_FALSE(sent[0].label.empty());
    }
}

TEST_F(GDPRManagerTest, TheFailureTextSentToAnalyticsIsCappedAtAHundredCharacters) {
    setCountryAddress(url("/json/long"));
    checkAtStartUp();
    auto sent = events();
    ASSERT_EQ(sent.size(), 1u);
    // The prefix has 25 characters, so 75 letters fill the hundred. Each of them takes two bytes,
    // which makes 175 bytes; a cap counted in bytes would leave room for 37 and a half letters.
    std::string capped = "unable to parse JSON: <p>";
    for (int i = 0; i < 75; ++i)
        capped += "ё";
    EXPECT_EQ(sent[0].label, capped) << "100 characters, none cut in half";
}

TEST_F(GDPRManagerTest, StoredAnswersAreUsedWithoutALookup) {
    struct Case {
        int region;
        int consent;
        bool dialog;
        std::vector<bool> answers;
    };
    // Inside the EU a consent that was never stored is answered with false and no dialog. A stored
    // 2 means the question is still owed, so {1, 2} opens the dialog and the callback waits.
    const std::vector<Case> cases = {
        {0, 1, false, {true}},  {0, 2, false, {true}},   {1, 1, false, {true}},
        {1, 0, false, {false}}, {1, -1, false, {false}}, {1, 2, true, {}},
    };
    setCountryAddress(url("/json/us"));
    for (const Case& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "region " << entry.region << " consent " << entry.consent);
        GDPRManager::resetInstance();
        UserDefaultsManager::getInstance()->setIntDefaultValue(UserDefaultsItem::gdprPersonalized);
        store(entry.region, entry.consent);
        answers_.clear();
        dialogsShown_ = 0;
        checkAtStartUp();
        EXPECT_EQ(answers_, entry.answers);
        EXPECT_EQ(dialogsShown_ == 1, entry.dialog);
    }
    // Every row has region 0 or 1, so the address set above is not called even once.
    EXPECT_EQ(server_.requestsServed(), 0);
}

TEST_F(GDPRManagerTest, ForegroundLookupOnlyWhileUndeterminedAndWithoutDialog) {
    setCountryAddress(url("/json/fr"));
    manager()->applicationWillEnterForeground();
    finishRequests();
    EXPECT_EQ(server_.requestsServed(), 1);
    // Consent 2 records that the region is known but the question is still owed. The foreground
    // step is given no dialog, so it leaves the asking to the next start-up.
    EXPECT_EQ(stored(), std::make_pair(1, 2));
    EXPECT_TRUE(manager()->isEUUser());
    EXPECT_FALSE(manager()->isPersonalized());
    EXPECT_TRUE(events().empty());

    manager()->applicationWillEnterForeground();
    finishRequests();
    EXPECT_EQ(server_.requestsServed(), 1) << "the region is known now";

    // The next launch asks.
    GDPRManager::resetInstance();
    checkAtStartUp();
    EXPECT_EQ(dialogsShown_, 1);
    EXPECT_EQ(server_.requestsServed(), 1);
}

TEST_F(GDPRManagerTest, ForegroundLookupThatFailsChangesNothing) {
    // Unlike at start-up, a failure here sends no analytics event. The manager is not dropped
    // between the two addresses, since region 2 still allows another lookup.
    for (const std::string& address : {refusedUrl(), url("/json/empty")}) {
        setCountryAddress(address);
        manager()->applicationWillEnterForeground();
        finishRequests();
        EXPECT_EQ(manager()->region(), 2);
        EXPECT_EQ(stored(), std::make_pair(-1, -1));
        EXPECT_TRUE(events().empty());
    }
}

TEST_F(GDPRManagerTest, AskingAgainFromTheSettingsStoresTheNewAnswer) {
    store(0, 1);
    manager()->load();
    // The dialog opens although a consent is already stored, and it does so within the call, so no
    // waiting is needed before the count is checked.
    manager()->updateGDPR(dialog());
    ASSERT_EQ(dialogsShown_, 1);
    press(false);
    EXPECT_EQ(stored(), std::make_pair(0, 0));
    EXPECT_TRUE(manager()->isPersonalized()) << "outside the EU ads stay personalised";
}

TEST_F(GDPRManagerTest, AnAnswerAfterTheManagerWasDroppedStoresNothing) {
    setCountryAddress(url("/json/fr"));
    checkAtStartUp();
    ASSERT_EQ(dialogsShown_, 1);
    GDPRManager::resetInstance();
    // The fixture still holds the handler of the dropped manager. Even a yes then releases the
    // waiting callback with false, so the caller is not left hanging.
    press(true);
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_EQ(stored(), std::make_pair(-1, -1));
}

}  // namespace
