#pragma once

// The one way game code parses and writes JSON. Text from storage, the cloud or the assets may be
// anything: parsing never recurses, over-deep documents are refused, and callers test every
// value's type before reading it.

#include <rapidjson/document.h>

#include <string>
#include <string_view>

// Parses the whole text into the document; false (document unspecified) when it is not JSON or
// nests deeper than JSON_MAX_DEPTH.
bool jsonParse(std::string_view text, rapidjson::Document& document);

inline constexpr int JSON_MAX_DEPTH = 64;

std::string jsonWriteCompact(const rapidjson::Value& value);

// The member's value when the value is an object that has it, else null.
const rapidjson::Value* jsonFindMember(const rapidjson::Value& object, std::string_view key);
rapidjson::Value* jsonFindMember(rapidjson::Value& object, std::string_view key);
