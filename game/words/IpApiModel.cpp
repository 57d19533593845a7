/*
 * Copies the country code out of the lookup's parsed reply, setting loaded only once it is stored.
 */
#include "game/words/IpApiModel.h"

#include "game/app/Json.h"

void IpApiModel::loadFromJSON(const rapidjson::Document& document) {
    const rapidjson::Value* code = jsonFindMember(document, "countryCode");
    if (!code || !code->IsString())
        return;
    countryCode.assign(code->GetString(), code->GetStringLength());
    loaded = true;
}
