/*
 * Runs HttpClient against a loopback server whose routes answer well, badly or not at all. fetch()
 * sends a batch of requests, then runFramesUntil() plays the main loop, draining the main thread
 * queue and waiting briefly on the client until the callbacks have fired. The tests compare the
 * replies and check that they arrive once, on the main thread and never from inside send().
 * Requests are reference counted, so the sender gives up its own reference after sending.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/engine/platform/LoopbackHttpServer.h"

namespace engine {
namespace {

using testing::LoopbackHttpServer;

// Both sides of the limit are tested: a body of 65536 bytes passes and one of 65537 is refused.
constexpr size_t kTestBodyCap = 64 * 1024;

// Takes the pointer by reference because the table is built before the server exists. The
// "/silent" handler reads the pointer only when a request comes in, by which time the fixture has
// filled it.
std::map<std::string, LoopbackHttpServer::Route> routes(LoopbackHttpServer*& self) {
    using Server = LoopbackHttpServer;
    return {
        {"/ok", [](int s) { Server::sendAll(s, Server::reply(200, "OK", "word\nlist\n")); }},
        {"/empty", [](int s) { Server::sendAll(s, Server::reply(200, "OK", "")); }},
        {"/missing", [](int s) { Server::sendAll(s, Server::reply(404, "Not Found", "<html>gone</html>")); }},
        {"/broken", [](int s) { Server::sendAll(s, Server::reply(500, "Internal Server Error", "oops")); }},
        {"/redirect",
         [](int s) { Server::sendAll(s, Server::reply(302, "Found", "", "Location: /ok\r\n")); }},
        {"/loop", [](int s) { Server::sendAll(s, Server::reply(302, "Found", "", "Location: /loop\r\n")); }},
        {"/to-file",
         [](int s) {
             // A redirect must not lead the client from HTTP to a local file.
             Server::sendAll(s, Server::reply(302, "Found", "", "Location: file:///etc/hostname\r\n"));
         }},
        {"/reset",
         [](int s) {
             // Promises 1000 bytes and sends 100. The zero linger time makes closing the socket
             // send a reset instead of an orderly end.
             Server::sendAll(s, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'x'));
             linger abort{1, 0};
             ::setsockopt(s, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
         }},
        {"/cut",
         [](int s) {
             // The same short body as "/reset", but without the linger option, so the client sees
             // the connection end with 900 bytes outstanding.
             Server::sendAll(s, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'x'));
         }},
        {"/silent", [&self](int s) { self->hold(s); }},
        {"/big-declared",
         [](int s) { Server::sendAll(s, Server::reply(200, "OK", std::string(kTestBodyCap + 1, 'b'))); }},
        {"/big-streamed",
         [](int s) {
             // Declares no length, so the client can notice the excess only by counting bytes as
             // they arrive.
             Server::sendAll(
                 s, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kTestBodyCap + 1, 'b'));
         }},
        {"/at-cap",
         [](int s) { Server::sendAll(s, Server::reply(200, "OK", std::string(kTestBodyCap, 'c'))); }},
    };
}

class HttpClientTest : public ::testing::Test {
  protected:
    // server_ is constructed while serverSelf_ is still null; the body fills it in before a test
    // can send a request.
    HttpClientTest() : server_(routes(serverSelf_)) { serverSelf_ = &server_; }

    static HttpClientSettings testSettings() {
        HttpClientSettings settings;
        settings.connectTimeoutMilliseconds = 2000;
        // Kept short so that the "/silent" route times out quickly, yet long enough for the
        // loopback routes to answer.
        settings.totalTimeoutMilliseconds = 400;
        settings.maxBodyBytes = kTestBodyCap;
        return settings;
    }

    // Sends the URLs together and runs frames until every reply is in; answers them in order of the URLs.
    std::vector<HttpResponse> fetch(const std::vector<std::string>& urls) {
        std::vector<HttpResponse> responses(urls.size());
        std::vector<bool> arrived(urls.size(), false);
        for (size_t i = 0; i < urls.size(); ++i) {
            auto* request = new HttpRequest();
            request->setUrl(urls[i]);
            // The index is captured by value, since the callback runs after the loop variable is
            // gone. The rest is captured by reference and lives in this call or in the fixture.
            request->setResponseCallback([&, i](const HttpResponse& response) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread_);
                EXPECT_FALSE(arrived[i]) << "second reply for " << urls[i];
                responses[i] = response;
                arrived[i] = true;
                arrivalOrder_.push_back(i);
            });
            // A new request starts with one reference and send() adds the client's own, so the
            // release() below leaves the client as the sole holder.
            client_.send(request);
            request->release();
        }
        // arrivalOrder_ is not cleared between calls, so this check also means that a test can
        // call fetch() only once.
        EXPECT_EQ(arrivalOrder_.size(), 0u) << "a reply came from inside send()";
        runFramesUntil(
            [&arrived] { return std::find(arrived.begin(), arrived.end(), false) == arrived.end(); });
        for (size_t i = 0; i < urls.size(); ++i)
            EXPECT_TRUE(arrived[i]) << urls[i];
        return responses;
    }

    // Runs frames until `done` holds or ten seconds have passed.
    template <typename Done>
    void runFramesUntil(Done done) {
        // The limit is far above the 400 ms request timeout, so a lost reply shows up as a failed
        // check and not as a hanging test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            ++frames_;
            queue_.drain();
            client_.waitForActivity(20);
        }
    }

    LoopbackHttpServer* serverSelf_ = nullptr;
    LoopbackHttpServer server_;
    MainThreadQueue& queue_ = MainThreadQueue::instance();
    // Declared after server_ and so destroyed before it: the client is gone by the time the server
    // shuts down.
    HttpClient client_{testSettings()};
    std::thread::id mainThread_ = std::this_thread::get_id();
    std::vector<size_t> arrivalOrder_;
    int frames_ = 0;
};

TEST_F(HttpClientTest, AnyHttpStatusIsASucceededReplyWithItsBody) {
    struct Case {
        const char* path;
        long code;
        std::string body;
    };
    // Success means that an HTTP reply came in full, whatever its status, so 404 and 500 belong
    // here. The redirect case shows the status and body of "/ok", not the 302.
    const std::vector<Case> cases = {
        {"/ok", 200, "word\nlist\n"},           {"/empty", 200, ""},
        {"/missing", 404, "<html>gone</html>"}, {"/broken", 500, "oops"},
        {"/redirect", 200, "word\nlist\n"},     {"/at-cap", 200, std::string(kTestBodyCap, 'c')},
    };
    std::vector<std::string> urls;
    for (const auto& entry : cases)
        urls.push_back(server_.url(entry.path));
    auto responses = fetch(urls);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_TRUE(responses[i].succeeded) << responses[i].errorText;
        EXPECT_EQ(responses[i].responseCode, cases[i].code);
        EXPECT_EQ(stringFromBytes(responses[i].body), cases[i].body);
        EXPECT_EQ(responses[i].errorText, "");
    }
}

TEST_F(HttpClientTest, FailedTransfersGiveMinusOneNoBodyAndAnErrorText) {
    struct Case {
        std::string url;
        const char* errorFragment;
    };
    // Several of these get a 200 status line and part of a body before they fail. The reply must
    // still give -1 and no body, so that a partial download cannot pass for a whole one.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/refused", "connect"},
        {server_.url("/reset"), "reset"},
        {server_.url("/cut"), "remaining"},
        {server_.url("/silent"), "timed out"},
        {server_.url("/big-declared"), "larger than 65536 bytes"},
        {server_.url("/big-streamed"), "larger than 65536 bytes"},
        {server_.url("/loop"), "redirects"},
        {server_.url("/to-file"), "file"},
        {"file:///etc/hostname", "file"},
        {"not a url", "URL"},
    };
    std::vector<std::string> urls;
    for (const auto& entry : cases)
        urls.push_back(entry.url);
    auto responses = fetch(urls);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_FALSE(responses[i].succeeded);
        EXPECT_EQ(responses[i].responseCode, -1);
        EXPECT_TRUE(responses[i].body.empty());
        EXPECT_NE(responses[i].errorText.find(cases[i].errorFragment), std::string::npos)
            << responses[i].errorText;
    }
}

TEST_F(HttpClientTest, ASilentServerHoldsUpNeitherTheFrameNorOtherRequests) {
    auto* silent = new HttpRequest();
    silent->setUrl(server_.url("/silent"));
    bool silentAnswered = false;
    silent->setResponseCallback([&](const HttpResponse&) { silentAnswered = true; });
    client_.send(silent);
    silent->release();

    auto responses = fetch({server_.url("/ok")});
    EXPECT_TRUE(responses[0].succeeded);
    // The silent request was sent first, so its being unanswered while "/ok" is done shows that
    // requests do not queue behind one another.
    EXPECT_FALSE(silentAnswered);
    EXPECT_EQ(client_.requestsInFlight(), 1u);
    EXPECT_GT(frames_, 0);

    // The callback writes to a local variable, so the test runs on until the timeout has answered
    // the silent request.
    runFramesUntil([&silentAnswered] { return silentAnswered; });
    EXPECT_TRUE(silentAnswered);
}

TEST_F(HttpClientTest, OfflineRequestsFailOnTheNextFrame) {
    HttpClientSettings settings = testSettings();
    settings.offline = true;
    client_.setSettings(settings);
    // fetch() also checks that the offline failure is not delivered from inside send(), so callers
    // see the same order of events as online.
    auto responses = fetch({server_.url("/ok")});
    EXPECT_FALSE(responses[0].succeeded);
    EXPECT_EQ(responses[0].responseCode, -1);
    EXPECT_EQ(responses[0].errorText, "offline");
    EXPECT_EQ(server_.requestsServed(), 0);
}

TEST_F(HttpClientTest, TheClientKeepsTheRequestUntilItsReply) {
    auto* request = new HttpRequest();
    request->setUrl(server_.url("/ok"));
    bool answered = false;
    request->setResponseCallback([&](const HttpResponse&) { answered = true; });
    client_.send(request);
    // One reference belongs to the test and one to the client. After the reply the client's is
    // gone, leaving 1, and the last release() gives up the test's own.
    EXPECT_EQ(request->referenceCount(), 2u);
    request->retain();
    request->release();
    runFramesUntil([&answered] { return answered; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(request->referenceCount(), 1u);
    request->release();
}

// Guards the built-in values, which the other tests here would not notice changing because
// testSettings() replaces most of them.
TEST(HttpClientDefaultsTest, DefaultsAreTheProductionLimits) {
    HttpClientSettings settings;
    EXPECT_EQ(settings.connectTimeoutMilliseconds, 10000);
    EXPECT_EQ(settings.totalTimeoutMilliseconds, 30000);
    EXPECT_EQ(settings.maxBodyBytes, 8u * 1024 * 1024);
    EXPECT_EQ(settings.maxRedirects, 5);
    EXPECT_FALSE(settings.offline);
}

}  // namespace
}  // namespace engine
