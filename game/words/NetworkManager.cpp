/*
 * Runs both kinds of request through one GET path: downloadWords and getIpInfo find the address,
 * wrap the caller's callback and pass both to send. The wrapper turns the HTTP reply into a body
 * or, by way of mapResponse, into a model and an error. Addresses come from the build;
 * setAddresses affects later requests only.
 */
#include "game/words/NetworkManager.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "game/app/Constants.h"
#include "game/app/DebugLog.h"
#include "game/app/Json.h"

NetworkAddresses NetworkAddresses::fromBuild() {
    NetworkAddresses addresses;
    for (Language language : languageAllValues(LanguagePart::game))
        addresses.wordLists[language] = languageCloudWordsFileId(language);
    addresses.countryLookup = USER_DATA::COUNTRY_LOOKUP_URL;
    return addresses;
}

NetworkManager* NetworkManager::getInstance() {
    // Never deleted, so it is still there while other statics are destroyed at exit.
    static NetworkManager* instance = new NetworkManager();
    return instance;
}

NetworkManager::NetworkManager() : addresses_(NetworkAddresses::fromBuild()) {}

void NetworkManager::send(const std::string& url, engine::HttpRequest::ResponseCallback callback) {
    if (url.empty()) {
        engine::HttpResponse response;
        response.errorText = "no address configured";
        // Posted rather than called directly, so the caller's own code finishes before its
        // callback runs.
        engine::MainThreadQueue::instance().post(
            [callback = std::move(callback), response = std::move(response)] { callback(response); });
        return;
    }
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setResponseCallback(std::move(callback));
    engine::HttpClient::instance().send(request);
    // Gives up the reference held since new; the request must not be used here afterwards.
    request->release();
}

void NetworkManager::downloadWords(Language language, WordsCallback callback) {
    auto address = addresses_.wordLists.find(language);
    std::string url = address == addresses_.wordLists.end() ? std::string() : address->second;
    send(url, [callback = std::move(callback)](const engine::HttpResponse& response) {
        // Any other status drops the body, so an error page is not taken for a word list.
        if (response.responseCode == 200)
            callback(true, engine::stringFromBytes(response.body));
        else
            callback(false, "");
    });
}

void NetworkManager::getIpInfo(IpInfoCallback callback) {
    send(addresses_.countryLookup, [callback = std::move(callback)](const engine::HttpResponse& response) {
        // Both live only until the callback returns; a receiver that needs them later must copy
        // them.
        IpApiModel model;
        Error error = mapResponse(response, model);
        callback(model, error);
    });
}

Error NetworkManager::mapResponse(const engine::HttpResponse& response, BaseModel& model) {
    if (!response.succeeded) {
        debugLog("NetworkManager", "http call error: " + response.errorText);
        int code = response.responseCode != 0 ? static_cast<int>(response.responseCode) : -1;
        return Error(code, ErrorDomain::vk, response.errorText);
    }
    std::string body = engine::stringFromBytes(response.body);
    rapidjson::Document document;
    if (!jsonParse(body, document))
        return Error(1, ErrorDomain::parseJson, "unable to parse JSON: " + body);
    // Valid JSON without a usable country code still ends in the default Error, so callers of
    // getIpInfo must check loaded as well.
    model.loadFromJSON(document);
    return Error();
}
