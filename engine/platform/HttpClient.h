#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpRequest.h"

namespace engine {

struct HttpClientSettings {
    long connectTimeoutMilliseconds = 10000;
    long totalTimeoutMilliseconds = 30000;
    size_t maxBodyBytes = 8 * 1024 * 1024;
    long maxRedirects = 5;
    // Every request fails at once (the player's --offline).
    bool offline = false;
};

// Asynchronous GETs on libcurl's multi interface, driven by a poller of the main-thread queue: the frame loop
// never waits on the network, and every reply reaches its callback on the main thread, from drain().
// Only http and https are spoken (also across redirects); TLS peers and host names are verified.
class HttpClient {
  public:
    static HttpClient& instance();

    explicit HttpClient(HttpClientSettings settings = {},
                        MainThreadQueue& queue = MainThreadQueue::instance());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Applies to requests sent afterwards.
    void setSettings(const HttpClientSettings& settings) { settings_ = settings; }
    const HttpClientSettings& settings() const { return settings_; }

    // Main thread only. The reply never comes from inside send(), not even for a request that fails at once.
    void send(HttpRequest* request);
    size_t requestsInFlight() const;

    // Blocks up to the time-out until a request in flight has socket activity (headless loops and tests).
    void waitForActivity(int timeoutMilliseconds);

  private:
    struct Transfer;

    void poll();
    void fail(HttpRequest* request, std::string errorText);
    std::unique_ptr<Transfer> takeTransfer(void* easy);

    HttpClientSettings settings_;
    MainThreadQueue& queue_;
    MainThreadQueue::PollerId pollerId_;
    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<RefPtr<HttpRequest>, HttpResponse>> failedAtOnce_;
};

}  // namespace engine
