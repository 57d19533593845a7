/*
 * Gives network tests a loopback server with fixed replies by path, and a fixture that points
 * NetworkManager at it. A test sets an address, starts a request and calls runUntil, which
 * alternates between draining the main thread queue and waiting on the HTTP client. The client,
 * clock, queue and manager are process-wide singletons, so SetUp configures them for the test and
 * TearDown puts settings, addresses and clock source back.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "game/words/NetworkManager.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace network_testing {

using engine::testing::LoopbackHttpServer;

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// The replies the loopback server knows, by path.
inline std::map<std::string, LoopbackHttpServer::Route> serverRoutes(LoopbackHttpServer*& self) {
    using Server = LoopbackHttpServer;
    // Builds a handler that owns copies of the status and body, since it runs long after this call
    // has returned.
    auto answer = [](int status, std::string body) {
        return [status, body](int s) { Server::sendAll(s, Server::reply(status, "Status", body)); };
    };
    // Paths are matched to raw bodies, some deliberately odd. The binary list passes its length of
    // 5 explicitly, and its bytes ff and fe can't occur in valid UTF-8.
    return {
        {"/words/two", answer(200, "stol\nstom\n")},
        {"/words/crlf", answer(200, "stol\r\nstom\r\n")},
        {"/words/gap", answer(200, "stol\n\nstom")},
        {"/words/mixed", answer(200, "stol\ntwo words\n<b>\nstom\n")},
        {"/words/cyrillic", answer(200, "кот\nёж\n")},
        {"/words/html", answer(200, "<!DOCTYPE html>\n<html><body>Sign in</body></html>\n")},
        {"/words/empty", answer(200, "")},
        {"/words/binary", answer(200, std::string("st\xff\xfe\n", 5))},
        {"/missing", answer(404, "stol\nstom\n")},
        {"/broken", answer(500, "stol\n")},
        {"/reset",
         [](int s) {
             // Announces 1000 bytes but sends 10, so the client is still waiting for the rest when
             // the connection breaks.
             Server::sendAll(s, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nstol\nstom\n");
             // Lingering switched on with a time of zero makes closing the socket reset the
             // connection instead of ending it in the normal way.
             linger abort{1, 0};
             ::setsockopt(s, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
         }},
        {"/silent", [&self](int s) { self->hold(s); }},
        {"/json/fr", answer(200, R"({"status":"success","countryCode":"FR"})")},
        {"/json/gr", answer(200, R"({"countryCode":"GR"})")},
        {"/json/us", answer(200, R"({"countryCode":"US"})")},
        {"/json/empty", answer(200, "{}")},
        {"/json/number", answer(200, R"({"countryCode":7})")},
        {"/json/html", answer(200, "<html>rate limited</html>")},
        {"/json/long", answer(200, "<p>" + repeated("ё", 150))},
        {"/json/html500", answer(500, "<html>down</html>")},
    };
}

// A fresh install whose requests go to a loopback server (every address empty until a test sets one),
// a manual wall clock, and a frame driver that waits on the client's sockets, never on a timer.
class NetworkTest : public game_testing::GameTest {
  protected:
    // The server takes its routes when it is constructed, but the silent route needs the server.
    // That route therefore keeps a reference to the pointer member, which is filled in here before
    // a test can send a request.
    NetworkTest() : server_(serverRoutes(serverSelf_)) { serverSelf_ = &server_; }

    void SetUp() override {
        GameTest::SetUp();
        engine::Clock::instance().setSource(clock_);
        engine::HttpClientSettings settings;
        settings.connectTimeoutMilliseconds = 2000;
        // Ends a request to the silent path after 400 ms, far inside the ten seconds that runUntil
        // allows.
        settings.totalTimeoutMilliseconds = 400;
        engine::HttpClient::instance().setSettings(settings);
        NetworkManager::getInstance()->setAddresses({});
    }

    void TearDown() override {
        // Comes first, while the server, the test settings and the manual clock are still in place
        // for requests that have not ended.
        finishRequests();
        NetworkManager::getInstance()->setAddresses(NetworkAddresses::fromBuild());
        engine::HttpClient::instance().setSettings({});
        engine::Clock::instance().setSource(nullptr);
        GameTest::TearDown();
    }

    std::string url(const std::string& path) const { return server_.url(path); }
    static std::string refusedUrl() {
        return "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/words";
    }

    // Every language's list comes from the same address.
    void setWordsAddress(const std::string& address) {
        // Edits a copy of the current addresses and sets it back, so a country address set earlier
        // survives.
        NetworkAddresses addresses = NetworkManager::getInstance()->addresses();
        for (Language language : languageAllValues(LanguagePart::game))
            addresses.wordLists[language] = address;
        NetworkManager::getInstance()->setAddresses(addresses);
    }
    void setWordsAddress(Language language, const std::string& address) {
        NetworkAddresses addresses = NetworkManager::getInstance()->addresses();
        addresses.wordLists[language] = address;
        NetworkManager::getInstance()->setAddresses(addresses);
    }
    void setCountryAddress(const std::string& address) {
        NetworkAddresses addresses = NetworkManager::getInstance()->addresses();
        addresses.countryLookup = address;
        NetworkManager::getInstance()->setAddresses(addresses);
    }

    // Runs frames until the condition holds (or a generous deadline passes); answers the condition.
    bool runUntil(const std::function<bool()>& done) {
        // Uses the steady clock, because the fixture's manual clock doesn't move by itself and the
        // deadline would never pass.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadQueue::instance().drain();
            engine::HttpClient::instance().waitForActivity(20);
        }
        // Asks again instead of assuming a time-out, since the last frame may have met the
        // condition just as the deadline passed.
        return done();
    }
    // Every request sent has been answered and its reply handed over.
    void finishRequests() {
        // Both counts matter: a request can be over while its reply still waits in the queue.
        runUntil([] {
            return engine::HttpClient::instance().requestsInFlight() == 0 &&
                   engine::MainThreadQueue::instance().pendingCount() == 0;
        });
        // Hands over what is still queued if the wait above ended at its deadline.
        engine::MainThreadQueue::instance().drain();
    }

    std::shared_ptr<engine::ManualClockSource> clock_ =
        std::make_shared<engine::ManualClockSource>(1784548800000, 1000 * 1000);
    LoopbackHttpServer* serverSelf_ = nullptr;
    LoopbackHttpServer server_;
};

}  // namespace network_testing
