#include "game/app/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>
#include <vector>

namespace {

bool nestsDeeperThan(const rapidjson::Value& root, int maxDepth) {
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > maxDepth)
            return true;
        if (value->IsArray()) {
            for (const auto& element : value->GetArray())
                pending.emplace_back(&element, depth + 1);
        } else if (value->IsObject()) {
            for (const auto& member : value->GetObject())
                pending.emplace_back(&member.value, depth + 1);
        }
    }
    return false;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// RapidJSON 1.1's full-precision reader mishandles a zero significand that is not a plain small number
// (0e300, 0.000...0 with more than 22 decimals); the normal reader reads every zero exactly.
bool hasLongOrScaledZero(std::string_view text) {
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!isDigit(c))
            continue;
        bool allZero = true;
        size_t digits = 0;
        bool seenPoint = false;
        for (; at < text.size(); ++at) {
            if (text[at] == '.' && !seenPoint) {
                seenPoint = true;
                continue;
            }
            if (!isDigit(text[at]))
                break;
            ++digits;
            if (text[at] != '0')
                allZero = false;
        }
        const bool scaled = at < text.size() && (text[at] == 'e' || text[at] == 'E');
        if (allZero && (scaled || digits > 20))
            return true;
        --at;
    }
    return false;
}

}  // namespace

bool jsonParse(std::string_view text, rapidjson::Document& document) {
    if (text.empty())
        return false;
    // Full precision, so numbers this code does not own are written back exactly as they were read.
    if (hasLongOrScaledZero(text)) {
        document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    } else {
        document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text.data(),
                                                                                            text.size());
    }
    if (document.HasParseError())
        return false;
    return !nestsDeeperThan(document, JSON_MAX_DEPTH);
}

std::string jsonWriteCompact(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

const rapidjson::Value* jsonFindMember(const rapidjson::Value& object, std::string_view key) {
    if (!object.IsObject())
        return nullptr;
    for (const auto& member : object.GetObject()) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
            return &member.value;
    }
    return nullptr;
}

rapidjson::Value* jsonFindMember(rapidjson::Value& object, std::string_view key) {
    return const_cast<rapidjson::Value*>(jsonFindMember(std::as_const(object), key));
}
