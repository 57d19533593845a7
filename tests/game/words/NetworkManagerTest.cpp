/*
 * Sends the two kinds of NetworkManager request, a word list and a country lookup, to a loopback
 * server and checks what their callbacks receive. Each helper sets an address, starts the request,
 * runs frames until the callback fires and hands the captured reply back to the test. The table
 * tests pass ordinary, failing and silent addresses through these helpers. The last test needs no
 * server and maps a hand-built response directly.
 */
#include "game/words/NetworkManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/app/DebugLog.h"

#include "tests/game/words/NetworkTestSupport.h"

namespace {

using network_testing::NetworkTest;

class NetworkManagerTest : public NetworkTest {
  protected:
    struct WordsReply {
        bool succeeded;
        std::string body;
    };
    struct CountryReply {
        IpApiModel model;
        Error error;
    };

    // Stays empty when no answer arrives before the deadline in runUntil, so callers assert the
    // reply before they read it.
    std::optional<WordsReply> download(const std::string& address) {
        setWordsAddress(Language::en, address);
        std::optional<WordsReply> reply;
        // Counts the answers, because a second one would only overwrite the reply and go unseen.
        int calls = 0;
        NetworkManager::getInstance()->downloadWords(Language::en,
                                                     [&](bool succeeded, const std::string& body) {
                                                         reply = WordsReply{succeeded, body};
                                                         ++calls;
                                                     });
        // The answer has to come through a later frame, so nothing may be stored yet when
        // downloadWords returns.
        EXPECT_FALSE(reply) << "answered from inside the call";
        runUntil([&] { return reply.has_value(); });
        // The callback holds references to this function's locals, so the remaining work is run
        // before they go away. A repeated answer would also arrive here and make the count 2.
        finishRequests();
        EXPECT_EQ(calls, 1);
        return reply;
    }

    std::optional<CountryReply> lookUp(const std::string& address) {
        setCountryAddress(address);
        std::optional<CountryReply> reply;
        NetworkManager::getInstance()->getIpInfo([&](const IpApiModel& model, const Error& error) {
            reply = CountryReply{model, error};
        });
        EXPECT_FALSE(reply) << "answered from inside the call";
        runUntil([&] { return reply.has_value(); });
        finishRequests();
        return reply;
    }
};

TEST_F(NetworkManagerTest, WordListSucceedsOnlyWithCode200AndKeepsEveryByte) {
    struct Case {
        std::string name;
        std::string address;
        bool succeeded;
        std::string body;
    };
    // The server sends text with its 404 and 500 replies, yet the expected body is empty: a failed
    // download passes on no partial list. An empty 200 still succeeds, so the flag and not the
    // body tells the two apart.
    const std::vector<Case> cases = {
        {"two words", url("/words/two"), true, "stol\nstom\n"},
        {"carriage returns kept", url("/words/crlf"), true, "stol\r\nstom\r\n"},
        {"empty 200", url("/words/empty"), true, ""},
        {"404 with a body", url("/missing"), false, ""},
        {"500", url("/broken"), false, ""},
        {"refused", refusedUrl(), false, ""},
        {"reset mid-body", url("/reset"), false, ""},
        {"time-out", url("/silent"), false, ""},
        {"no address set", "", false, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = download(entry.address);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->succeeded, entry.succeeded);
        EXPECT_EQ(reply->body, entry.body);
    }
}

TEST_F(NetworkManagerTest, CountryLookupReadsTheCodeOrReportsWhyNot) {
    struct Case {
        std::string name;
        std::string address;
        int code;
        ErrorDomain domain;
        bool loaded;
        std::string country;
    };
    // A body that parses gives code 0 even without a usable country, and then only the loaded flag
    // shows that nothing was read. The 500 page gives the same parse error as the 200 page, so the
    // body decides there, while a request without a reply gives -1.
    const std::vector<Case> cases = {
        {"country", url("/json/fr"), 0, ErrorDomain::none, true, "FR"},
        {"empty object", url("/json/empty"), 0, ErrorDomain::none, false, ""},
        {"code not a text", url("/json/number"), 0, ErrorDomain::none, false, ""},
        {"html page", url("/json/html"), 1, ErrorDomain::parseJson, false, ""},
        {"html with 500", url("/json/html500"), 1, ErrorDomain::parseJson, false, ""},
        {"refused", refusedUrl(), -1, ErrorDomain::vk, false, ""},
        {"time-out", url("/silent"), -1, ErrorDomain::vk, false, ""},
        {"no address set", "", -1, ErrorDomain::vk, false, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto reply = lookUp(entry.address);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->error.code, entry.code);
        EXPECT_EQ(reply->error.isError(), entry.code != 0);
        EXPECT_EQ(reply->error.domain, entry.domain);
        EXPECT_EQ(reply->model.loaded, entry.loaded);
        EXPECT_EQ(reply->model.countryCode, entry.country);
    }
}

TEST_F(NetworkManagerTest, ParseErrorNamesTheBodyAndTransportErrorsCarryTheClientsText) {
    auto html = lookUp(url("/json/html"));
    ASSERT_TRUE(html);
    EXPECT_EQ(html->error.message, "unable to parse JSON: <html>rate limited</html>");

    std::vector<std::string> logged;
    setDebugLogSink([&logged](const std::string&, const std::string& text) { logged.push_back(text); });
    auto refused = lookUp(refusedUrl());
    // The sink refers to the local vector, so it is removed before the assertion below can leave
    // the test early.
    setDebugLogSink(nullptr);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->error.message.empty());
    // Comparing the whole vector also proves that the failed lookup logs exactly one line.
    EXPECT_EQ(logged, std::vector<std::string>{"http call error: " + refused->error.message});
}

TEST(NetworkManagerMapResponseTest, AReplyWithoutStatusIsNeverASuccess) {
    for (long code : {-1L, 0L}) {
        engine::HttpResponse response;
        response.succeeded = false;
        response.responseCode = code;
        // This body would load FR if it were parsed, so the test fails unless the missing status
        // is considered first.
        response.body = engine::bytesFromString(R"({"countryCode":"FR"})");
        IpApiModel model;
        Error error = NetworkManager::mapResponse(response, model);
        EXPECT_EQ(error.code, -1) << code;
        EXPECT_EQ(error.domain, ErrorDomain::vk);
        EXPECT_FALSE(model.loaded);
    }
}

}  // namespace
