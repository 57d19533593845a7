#pragma once

#include <rapidjson/document.h>

// A record filled from a parsed JSON reply.
class BaseModel {
  public:
    virtual void loadFromJSON(const rapidjson::Document& document) = 0;

  protected:
    ~BaseModel() = default;
};
