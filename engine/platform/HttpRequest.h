#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/Bytes.h"

namespace engine {

// What came back. succeeded: the transfer completed and an HTTP status came (any status, 404 included).
// A transfer that failed at any point (no connection, time-out, reset, body over the cap) has succeeded
// false, responseCode -1 and an empty body, so a cut-off body never passes for a whole one.
struct HttpResponse {
    bool succeeded = false;
    long responseCode = -1;
    Bytes body;
    std::string errorText;
};

// One request. The client retains it from send() until its reply has been handed over, so the sender may
// release its own reference at once.
class HttpRequest : public Ref {
  public:
    enum class Type { GET };
    using ResponseCallback = std::function<void(const HttpResponse& response)>;

    HttpRequest() = default;

    void setRequestType(Type type) { type_ = type; }
    Type requestType() const { return type_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& responseCallback() const { return callback_; }

  private:
    Type type_ = Type::GET;
    std::string url_;
    ResponseCallback callback_;
};

}  // namespace engine
