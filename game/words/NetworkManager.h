#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/HttpRequest.h"
#include "game/app/Error.h"
#include "game/words/IpApiModel.h"
#include "game/words/Language.h"

// Where the two kinds of request go. An empty address fails at once, like a server that cannot be reached.
struct NetworkAddresses {
    std::map<Language, std::string> wordLists;
    std::string countryLookup;

    // The addresses the game was built with.
    static NetworkAddresses fromBuild();
};

// Sends the word-list downloads and the country lookup through the engine's HTTP client; every callback
// runs once, on the main thread, never from inside the call that sent the request.
class NetworkManager {
  public:
    using WordsCallback = std::function<void(bool succeeded, const std::string& body)>;
    using IpInfoCallback = std::function<void(const IpApiModel& model, const Error& error)>;

    static NetworkManager* getInstance();

    void setAddresses(NetworkAddresses addresses) { addresses_ = std::move(addresses); }
    const NetworkAddresses& addresses() const { return addresses_; }

    // Succeeds only with HTTP code 200; the body is then every byte received.
    void downloadWords(Language language, WordsCallback callback);
    void getIpInfo(IpInfoCallback callback);

    // A reply without an HTTP status is an error of domain vk with a non-zero code (the status, or -1);
    // a body that is not JSON is error 1 of domain parseJson; otherwise the model is filled.
    static Error mapResponse(const engine::HttpResponse& response, BaseModel& model);

  private:
    NetworkManager();

    void send(const std::string& url, engine::HttpRequest::ResponseCallback callback);

    NetworkAddresses addresses_;
};
