/*
 * Feeds the input as the body of a successful reply to NetworkManager::mapResponse and checks the
 * model against a second, direct parse of the same bytes. A body that fails to parse goes on to
 * the analytics label check, any other to the country check.
 */
#include "engine/base/Utf8.h"
#include "game/app/Json.h"
#include "game/words/IpApiModel.h"
#include "game/words/NetworkManager.h"
#include "game/words/services/GDPRManager.h"
#include "tests/game/fuzz/FuzzTargets.h"

// Any body of a country-lookup reply either fills the country from a text "countryCode" or is the
// parse error, whose analytics label keeps at most 100 whole characters of it.
QM_FUZZ_TARGET(country_lookup) {
    // Success and code 200 are fixed, so only the body can decide the outcome.
    engine::HttpResponse response;
    response.succeeded = true;
    response.responseCode = 200;
    response.body.assign(data, data + size);
    IpApiModel model;
    const Error error = NetworkManager::mapResponse(response, model);

    rapidjson::Document document;
    const bool isJson = jsonParse(fuzzText(data, size), document);
    fuzzRequire(error.isError() == !isJson, "only a body that is not JSON is an error");
    if (error.isError()) {
        fuzzRequire(error.code == 1 && error.domain == ErrorDomain::parseJson,
                    "the error is the parse error");
        fuzzRequire(!model.loaded, "a failed reply fills no country");
        const std::string label = gdprEventLabel(error.message);
        // The comparison also fails when the label is longer than the message, so the label must
        // be a true prefix.
        fuzzRequire(error.message.compare(0, label.size(), label) == 0, "the label starts the message");
        fuzzRequire(engine::utf8Length(label) <= 100, "the label holds at most 100 characters");
        return;
    }
    const rapidjson::Value* code = jsonFindMember(document, "countryCode");
    const bool hasCode = code && code->IsString();
    fuzzRequire(model.loaded == hasCode, "a country is filled exactly when the reply has a text countryCode");
    if (hasCode) {
        // The explicit length keeps a null character inside the text from cutting the expected
        // value short.
        fuzzRequire(model.countryCode == std::string(code->GetString(), code->GetStringLength()),
                    "the country is the reply's text");
    }
    // The result does not matter; the call only has to cope with any country text, including the
    // model's initial one.
    gdprIsEuropeanUnionCountry(model.countryCode);
}
