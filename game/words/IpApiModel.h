#pragma once

#include <string>

#include "game/words/BaseModel.h"

// The country of the player's public address, as the country-lookup service answers it.
class IpApiModel : public BaseModel {
  public:
    // Takes "countryCode" when it is a string; anything else leaves the model as it was.
    void loadFromJSON(const rapidjson::Document& document) override;

    bool loaded = false;
    std::string countryCode;
};
