/*
 * Runs HTTP GETs side by side on one curl multi handle without blocking the sender. send() sets up
 * an easy handle for a request and adds it to the multi handle; poll(), registered with the queue
 * at construction, lets curl make progress, collects the ended transfers and then calls their
 * callbacks. Requests that cannot start are parked in failedAtOnce_, so their replies take the
 * same way out through poll(). No state is locked, so all calls belong on one thread.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

void initialiseCurlOnce() {
    // Several clients may be constructed, but curl's global set-up has to run once, before any
    // other curl call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// One running request with its easy handle and the buffers curl writes into. It is held by
// unique_ptr because curl keeps raw pointers to it, which must stay valid while transfers_ grows
// or shrinks.
struct HttpClient::Transfer {
    RefPtr<HttpRequest> request;
    CURL* easy = nullptr;
    HttpResponse response;
    size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle is cleaned up before the members are destroyed, so curl never holds a dead
    // errorBuffer.
    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
    }

    static size_t write(char* data, size_t size, size_t count, void* context) {
        auto* transfer = static_cast<Transfer*>(context);
        size_t length = size * count;
        // Returning less than was offered makes curl abort the transfer. With a cap of 8388608 and
        // 8388000 bytes held, a piece of 1000 is refused whole. The flag lets poll() tell this
        // from other write errors.
        if (transfer->response.body.size() + length > transfer->maxBodyBytes) {
            transfer->bodyTooLarge = true;
            return 0;
        }
        transfer->response.body.insert(transfer->response.body.end(), data, data + length);
        return length;
    }
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient(HttpClientSettings settings, MainThreadQueue& queue)
    : settings_(settings), queue_(queue) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    pollerId_ = queue_.addPoller([this] { poll(); });
}

// The order matters: the poller goes first because it captures this, then the easy handles leave
// the multi handle and are freed, and the multi handle goes last. Requests still waiting get no
// callback.
HttpClient::~HttpClient() {
    queue_.removePoller(pollerId_);
    for (auto& transfer : transfers_)
        curl_multi_remove_handle(asMulti(multi_), transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

// Replies that poll() is handing over no longer count, as they have already left both lists.
size_t HttpClient::requestsInFlight() const {
    return transfers_.size() + failedAtOnce_.size();
}

void HttpClient::fail(HttpRequest* request, std::string errorText) {
    HttpResponse response;
    response.errorText = std::move(errorText);
    failedAtOnce_.emplace_back(RefPtr<HttpRequest>(request), std::move(response));
}

void HttpClient::send(HttpRequest* request) {
    if (!request)
        return;
    if (settings_.offline)
        return fail(request, "offline");
    if (!multi_)
        return fail(request, "HTTP client unavailable");

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBodyBytes = settings_.maxBodyBytes;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (!easy)
        return fail(request, "out of memory");

    // The chain stops at the first option curl refuses, so a request never runs without its
    // protocol limits, time-outs or TLS checks. curl copies the strings, but the transfer and its
    // error buffer are kept as pointers.
    bool configured =
        curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings_.maxRedirects) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMilliseconds) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMilliseconds) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes)) ==
            CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer) == CURLE_OK &&
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()) == CURLE_OK;
    // On this and the next early return the unique_ptr frees the transfer and its handle, while
    // fail() takes its own reference to the request.
    if (!configured)
        return fail(request, "request could not be set up");
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK)
        return fail(request, "request could not start");
    transfers_.push_back(std::move(transfer));
}

// Hands ownership to the caller, so the easy handle is freed when the result goes out of scope.
// The caller must have removed it from the multi handle by then.
std::unique_ptr<HttpClient::Transfer> HttpClient::takeTransfer(void* easy) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if ((*it)->easy == easy) {
            auto transfer = std::move(*it);
            transfers_.erase(it);
            return transfer;
        }
    }
    return nullptr;
}

void HttpClient::waitForActivity(int timeoutMilliseconds) {
    // A parked failure can be delivered by poll() right away, so there is nothing to wait for.
    if (!failedAtOnce_.empty() || transfers_.empty())
        return;
    curl_multi_poll(asMulti(multi_), nullptr, 0, timeoutMilliseconds, nullptr);
}

void HttpClient::poll() {
    // Replies are handed over after the bookkeeping, so a callback may send new requests or drop this
    // client's other state safely.
    std::vector<std::pair<RefPtr<HttpRequest>, HttpResponse>> finished;
    finished.swap(failedAtOnce_);

    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        int remaining = 0;
        while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &remaining)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Both values are copied first because removing the handle makes the message invalid.
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            curl_multi_remove_handle(asMulti(multi_), easy);
            auto transfer = takeTransfer(easy);
            if (!transfer)
                continue;
            HttpResponse& response = transfer->response;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            // Any HTTP status counts as success, 404 included; a transfer that ended without one
            // has status 0 and fails.
            if (result == CURLE_OK && status > 0) {
                response.succeeded = true;
                response.responseCode = status;
            } else {
                response.succeeded = false;
                response.responseCode = -1;
                response.body.clear();
                if (transfer->bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                    response.errorText =
                        "response body larger than " + std::to_string(transfer->maxBodyBytes) + " bytes";
                } else {
                    // curl does not fill the buffer for every error; the general text for the code
                    // stands in when it is empty.
                    response.errorText =
                        transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
                }
            }
            finished.emplace_back(transfer->request, std::move(response));
        }
    }

    // Parked failures are answered first, then the ended transfers. The loop uses the local list
    // alone, so a request sent from a callback and failing at once is answered by a later poll().
    // The list's references keep each request alive during its callback.
    for (auto& [request, response] : finished) {
        if (request->responseCallback())
            request->responseCallback()(response);
    }
}

}  // namespace engine
